/*
 * Maps a normalised value to engine or output-ramp units, and to text and back. setValue() stores
 * the value, picks a case by base index and side, and pushes the result to the owner's engines,
 * ramps or transport. Rate and sync depend on each other: applyRate() reads the sync parameter
 * before it sets a free-running rate, and applySync() sets the rate parameter again when sync goes
 * off. The formulas in getValueForText() must stay the inverses of these mappings.
 */
#include "FloatParameter.h"

#include "DriftwellAudioProcessor.h"
#include "TempoDivision.h"

#include <cmath>

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;

    const float logMinRate = std::log (0.01f);
    const float logMaxRate = std::log (50.0f);

    // The item number and the engine's shape code differ and must not be interchanged: Square is
    // item 2 but code 3, Ramp Up item 3 but code 2.
    constexpr FloatParameter::Waveform waveforms[] {
        { 0, 0, "Sine" },
        { 1, 1, "Triangle" },
        { 2, 3, "Square" },
        { 3, 2, "Ramp Up" },
        { 4, 7, "Ramp Down" },
        { 5, 4, "Random" },
    };

    // Lower bounds of the rows in waveforms, one for one. They must ascend because the last bound
    // reached wins: 0.4 passes 0.39 but not 0.59, so it picks row 2, Square.
    constexpr double waveformThresholds[] { 0.0, 0.19, 0.39, 0.59, 0.79, 0.99 };

    // The gain map's two pieces, as float factors: below unity the value is
    // scaled to 0..1 and squared; above it the gain rises in a straight line
    // from 1 to 2. aboveUnityStep is the inverse slope that typed gains are
    // mapped back with.
    constexpr float unityValue = (float) unityGainValue;
    constexpr float belowUnityScale = 1.0f / unityValue;
    constexpr float aboveUnityStep = 1.0f - unityValue;
    constexpr float aboveUnitySlope = 1.0f / aboveUnityStep;
    constexpr float maximumTypedGain = 6.0f;

    // The feedback map: -feedbackLimit at 0, +feedbackLimit at 1.
    constexpr float feedbackLimit = 0.99f;
    constexpr float feedbackSpan = 2.0f * feedbackLimit;

    juce::String onOff (bool on) { return on ? "on" : "off"; }

    /** The free-running rate of a normalised Rate value: 0.01 Hz at 0, 50 Hz at 1. */
    float toHz (float v) noexcept { return std::exp (logMinRate + v * (logMaxRate - logMinRate)); }
}

FloatParameter::FloatParameter (float defaultValueToUse, juce::String parameterName, int indexInProcessor, DriftwellAudioProcessor* ownerProcessor)
    : defaultValue (defaultValueToUse)
    , value (defaultValueToUse)
    , index (indexInProcessor)
    , name (std::move (parameterName))
    , owner (ownerProcessor)
{
}

juce::String FloatParameter::getName (int) const
{
    return name;
}

const FloatParameter::Waveform& FloatParameter::getWaveform (float normalisedValue) noexcept
{
    int row = 0;

    for (int i = 1; i < (int) std::size (waveformThresholds); ++i)
        if ((double) normalisedValue >= waveformThresholds[i])
            row = i;

    return waveforms[row];
}

float FloatParameter::toGain (float v) noexcept
{
    // Both pieces give 1 at the join, so the gain does not jump there. Half of unityValue gives
    // 0.5 squared, 0.25; halfway from unityValue to 1 gives 1.5.
    if ((double) v <= unityGainValue)
    {
        const float scaled = v * belowUnityScale;
        return (float) ((double) scaled * (double) scaled);
    }

    return (v - unityValue) * aboveUnitySlope + 1.0f;
}

void FloatParameter::setValue (float newValue)
{
    // Hosts promise 0..1; anything else is limited, and not-a-number falls back to the default.
    const float v = std::isnan (newValue) ? getDefaultValue() : juce::jlimit (0.0f, 1.0f, newValue);
    // Stored before the switch because the cases depend on it: when sync goes off, applyRate()
    // must already see the new sync value or it would skip the engines.
    value.store (v, relaxed);

    auto& p = *owner;
    const int side = getSide();
    const auto forTargets = [&] (auto&& apply) { p.forEachTarget (side, apply); };

    // The right side folds onto the left's cases: feedbackR is 12, so its base is 4, feedbackL,
    // and its side is 1.
    switch (getBaseIndex())
    {
        case rateL:
            applyRate (v, false);
            break;

        case depthL:
        {
            // The square root lifts low settings: 0.25 gives a depth of 0.5, while getText() still
            // shows 25%.
            const float depth = std::sqrt (v);
            forTargets ([&] (PhaserEngine& e, int c) { e.setDepth (c, depth); });
            break;
        }

        case phaseL:
            forTargets ([&] (PhaserEngine& e, int c) { e.setPhase (c, v); });
            break;

        case stagesL:
        {
            // Truncation gives 1 to 32 stages: 0.5 makes 16.5, so 16, and 32 comes only at the
            // very top.
            const int stages = (int) (v * 31.0f + 1.0f);
            forTargets ([&] (PhaserEngine& e, int c) { e.setStages (c, stages); });
            break;
        }

        case feedbackL:
        {
            const float feedback = v * feedbackSpan - feedbackLimit;
            forTargets ([&] (PhaserEngine& e, int c) { e.setFeedback (c, feedback); });
            break;
        }

        case waveformL:
        {
            const auto& waveform = getWaveform (v);
            p.lfoShapeCode[side].store (waveform.shapeCode, relaxed);
            p.waveformIndex[side].store (waveform.index, relaxed);
            forTargets ([&] (PhaserEngine& e, int c) { e.setShape (c, waveform.shapeCode); });
            break;
        }

        case invertL:
        {
            // Only channel 0 of the linked engine is ever inverted.
            const bool inverted = v > 0.5f;

            if (side == 0)
                p.linkedEngine.setInvert (0, inverted);

            p.dualEngine.setInvert (side, inverted);
            break;
        }

        case syncL:
            applySync (v);
            break;

        case dry:
            p.dryGain.requestTarget (toGain (v));
            break;

        case wet:
            p.wetGain.requestTarget (toGain (v));
            break;

        case bypass:
            p.setBypass (v >= 0.5f);
            break;

        default:
            break;
    }
}

void FloatParameter::applyRateAgain()
{
    jassert (getBaseIndex() == rateL);
    applyRate (getValue(), true);
}

void FloatParameter::applyRate (float v, bool evenIfUnchanged)
{
    auto& p = *owner;
    const int side = getSide();
    p.rateValue[side].store (v, relaxed);

    // With sync on, or with no sync parameter, the engines are left alone; only rateValue and the
    // resync request carry the change.
    if (auto* sync = p.syncParam[side]; sync != nullptr && sync->getValue() < 0.5f)
    {
        const float hz = toHz (v);

        p.forEachTarget (side,
                         [&] (PhaserEngine& engine, int channel) {
                             // Forgetting must come before setRate(), whose change check would
                             // otherwise drop an equal rate.
                             if (evenIfUnchanged)
                                 engine.forgetRate (channel);

                             engine.setRate (channel, hz);
                         });
    }

    p.transport.requestResync();
}

void FloatParameter::applySync (float v)
{
    auto* rate = owner->rateParam[getSide()];

    // Switching sync on pushes nothing to the engines from here. Both calls below end in the rate
    // parameter's applyRate() with its current value.
    if (v >= 0.5f || rate == nullptr)
        return;

    // Sync off: the free-running rate applies again. Telling the host takes a
    // lock, so only the message thread does; other threads (host automation on
    // the audio thread) re-apply the rate without the notification.
    if (owner->isMessageThread())
        rate->setValueNotifyingHost (rate->getValue());
    else
        rate->setValue (rate->getValue());
}

juce::String FloatParameter::getRateText (float v) const
{
    const int side = getSide();
    const auto* sync = owner->syncParam[side];

    if (sync == nullptr)
        return "NA";

    if (sync->getValue() >= 0.5f)
        return TempoDivision::getName (v);

    // The free-running text shows the rate the LFO holds, not v: side 0 reads LFO 0 of the linked
    // engine, side 1 LFO 1 of the dual engine.
    const auto& engine = side == 0 ? owner->linkedEngine : owner->dualEngine;
    const float hz = engine.getLfo (side).getRate();
    return juce::String (hz, hz < 100.0f ? 2 : 1) + "Hz";
}

juce::String FloatParameter::getGainText() const
{
    const float gain = (index == dry ? owner->dryGain : owner->wetGain).getRequestedTarget();
    // The test for zero keeps log10 away from 0. A gain of 2 gives 6.02, shown as +6.0dB; a gain
    // of 0 gives -100, which becomes -inf dB below.
    const float db = gain > 0.0f ? juce::jmax (-100.0f, 20.0f * std::log10 (gain)) : -100.0f;
    auto text = juce::String (db, 1);

    // Tests the rounded text, so 0.04 dB prints as 0.0dB without a plus sign.
    if (text.getDoubleValue() > 0.0)
        return "+" + text + "dB";

    if (text.contains ("-100"))
        text = "-inf ";
    else if (text.equalsIgnoreCase ("-6.1"))
        text = "-6.0";

    return text + "dB";
}

juce::String FloatParameter::getText (float normalisedValue, int) const
{
    // Hosts may ask for the text of any number; the whole-number conversions
    // below are only defined for values in 0..1.
    const float v = std::isnan (normalisedValue) ? 0.0f : juce::jlimit (0.0f, 1.0f, normalisedValue);

    switch (getBaseIndex())
    {
        case rateL:
            return getRateText (v);

        case depthL:
            return juce::String ((int) (v * 100.0f)) + "%";

        case phaseL:
            return juce::String ((int) (v * 360.0f)) + juce::String::fromUTF8 ("\xc2\xb0");

        case stagesL:
            return juce::String ((int) (v * 31.0f + 1.0f));

        case feedbackL:
        {
            // Whole percent, truncated towards zero: 0.75 gives +50%, which getValueForText()
            // turns back into 150 * 0.005 = 0.75.
            const int percent = (int) ((float) ((double) v - 0.5) * 200.0f);
            return (percent > 0 ? "+" : "") + juce::String (percent) + "%";
        }

        case waveformL:
            return normalisedValue < 0.0f ? "NA" : getWaveform (v).name;

        case invertL:
        case syncL:
            return onOff (v >= 0.5f);

        case dry:
        case wet:
            return getGainText();

        case bypass:
            // The text tells whether the effect is on, the reverse of bypass: a value of 1 reads
            // off.
            return onOff (v < 0.5f);

        default:
            return "NA";
    }
}

float FloatParameter::getValueForText (const juce::String& text) const
{
    const float t = (float) text.getDoubleValue();
    float result = 0.0f;

    switch (getBaseIndex())
    {
        case depthL:
            result = t / 100.0f;
            break;

        case phaseL:
            result = t / 360.0f;
            break;

        case stagesL:
            // Typing n gives n / 32, which setValue() truncates back to n: 16 gives 0.5, then
            // 16.5, then 16.
            result = t * 0.03125f;
            break;

        case feedbackL:
            result = (t + 100.0f) * 0.005f;
            break;

        case rateL:
        {
            const auto* sync = owner->syncParam[getSide()];

            // The logarithm needs a positive rate; 0.707 Hz gives about 0.5. With sync on, the
            // number is ignored and the result stays 0.
            if (sync != nullptr && sync->getValue() < 0.5f && t > 0.0f)
                result = (std::log (t) - logMinRate) / (logMaxRate - logMinRate);

            break;
        }

        case dry:
        case wet:
        {
            // The limit is a linear gain, not decibels. Typing 6 gives a gain of 1.995 and a value
            // just below 1; gains past 2 are cut to 1 at the end.
            const float gain = juce::jmin (t > -100.0f ? std::pow (10.0f, t * 0.05f) : 0.0f, maximumTypedGain);
            result = gain <= 1.0f ? std::sqrt (gain) * unityValue : (gain - 1.0f) * aboveUnityStep + unityValue;
            break;
        }

        default:
            break;
    }

    // Texts such as "nan" must not give the host a value outside 0..1.
    return std::isnan (result) ? 0.0f : juce::jlimit (0.0f, 1.0f, result);
}
