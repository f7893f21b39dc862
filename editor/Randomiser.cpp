/*
 * Gives unlocked controls random values from one generator, passed in by the caller, so the order
 * of the draws decides which control gets which value.
 */
#include "Randomiser.h"

#include <cmath>

namespace randomiser
{
    // For example, a draw of 0.437 becomes 43.7, then 43, then 0.43.
    float drawValue (juce::Random& random)
    {
        // nextFloat stays below 1, so the floor is at most 99.
        return std::floor (random.nextFloat() * 100.0f) / 100.0f;
    }

    void randomizeControls (juce::Random& random,
                            const juce::Array<orrel::OrrelKnob*>& knobs,
                            const juce::Array<orrel::OrrelButton*>& toggleButtons,
                            const std::array<WaveformTarget, 2>& waveforms)
    {
        for (auto* knob : knobs)
        {
            // Skipped before drawing, so locking one knob shifts the draws that all later controls
            // receive.
            if (knob->randomLocked)
                continue;

            knob->setValue (drawValue (random), juce::sendNotification);
            knob->updateValueLabel();
        }

        // Bypass is always locked, so it never changes here.
        for (auto* button : toggleButtons)
            if (! button->locked)
                button->setToggleState (random.nextBool(), juce::sendNotification);

        for (const auto& waveform : waveforms)
            if (! waveform.selector->randomLocked)
                waveform.parameter->setValueNotifyingHost (drawValue (random));
    }
}
