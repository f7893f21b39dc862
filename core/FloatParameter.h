#pragma once

#include "UnityGain.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

class DriftwellAudioProcessor;

/** The plug-in's only parameter class: a normalised value in 0..1 that, when
    set, is mapped into the units of the phaser engines or the output ramps and
    written there at once. It makes its own value text.

    setValue() may run on any thread, the audio thread included: everything it
    writes is a single atomic value.
*/
class FloatParameter : public juce::AudioProcessorParameter
{
public:
    /** The parameter indices: the left side's eight, the right side's eight, then the mix. */
    enum Index
    {
        rateL,
        depthL,
        phaseL,
        stagesL,
        feedbackL,
        waveformL,
        invertL,
        syncL,
        rateR,
        depthR,
        phaseR,
        stagesR,
        feedbackR,
        waveformR,
        invertR,
        syncR,
        dry,
        wet,
        bypass,
        numParameters
    };

    static constexpr int parametersPerSide = 8;

    FloatParameter (float defaultValue, juce::String name, int index, DriftwellAudioProcessor* owner);

    float getValue() const override { return value.load (std::memory_order_relaxed); }
    void setValue (float newValue) override;
    float getDefaultValue() const override { return defaultValue.load (std::memory_order_relaxed); }
    void setDefaultValue (float newDefault) noexcept { defaultValue.store (newDefault, std::memory_order_relaxed); }
    juce::String getName (int maximumStringLength) const override;
    juce::String getLabel() const override { return {}; }
    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The waveform row that a normalised value falls in: its item and LFO shape code. */
    struct Waveform
    {
        int index, shapeCode;
        const char* name;
    };
    static const Waveform& getWaveform (float normalisedValue) noexcept;

    /** Rate parameters only: gives the engines the current value again, past
        their change checks, as a new value would reach them (the LFOs of a
        free-running side get its rate; the transport resynchronises). */
    void applyRateAgain();

    /** The dry or wet gain of a normalised value: 0 at 0, 1 at unityGainValue,
        2 at 1; a square law below unity, a straight line above it. */
    static float toGain (float normalisedValue) noexcept;

private:
    int getBaseIndex() const noexcept { return index < dry ? index % parametersPerSide : index; }
    int getSide() const noexcept { return index < dry ? index / parametersPerSide : 0; }

    void applyRate (float v, bool evenIfUnchanged);
    void applySync (float v);
    juce::String getRateText (float v) const;
    juce::String getGainText() const;

    std::atomic<float> defaultValue;
    std::atomic<float> value;
    const int index;
    const juce::String name;
    DriftwellAudioProcessor* const owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FloatParameter)
};
