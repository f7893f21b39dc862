#pragma once

#include <controls/OrrelButton.h>
#include <controls/OrrelKnob.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** What the window's Randomizer button does: a random value for every control
    that is not locked against it, drawn in a fixed order, so that one seed
    always gives one result. Message thread only. */
namespace randomiser
{
    /** A waveform selector's random lock and the parameter it chooses. */
    struct WaveformTarget
    {
        const orrel::RandomLockFlags* selector;
        juce::AudioProcessorParameter* parameter;
    };

    /** One draw for a continuous value: a multiple of 0.01 from 0.00 to 0.99,
        never 1.0. */
    float drawValue (juce::Random& random);

    /** In this order, one draw per control changed and none for a skipped one:
        each knob whose random lock is off gets a drawn value, through its
        listeners, with its own step applied; each toggle button that is not
        locked gets a drawn state, its click reaching its listeners at once;
        then each Waveform parameter whose selector's random lock is off gets a
        drawn value, told to the host. */
    void randomizeControls (juce::Random& random,
                            const juce::Array<orrel::OrrelKnob*>& knobs,
                            const juce::Array<orrel::OrrelButton*>& toggleButtons,
                            const std::array<WaveformTarget, 2>& waveforms);
}
