/*
 * Exercises the processor's parameters through the host-facing calls (value to text, text to
 * value, setValue) and then reads back what reached the processor and its two engines. In the
 * linked engine both channels follow the left side's controls, while in the dual engine each
 * channel follows its own side. A test starts from makeProcessor(), sets values, runs processBlock
 * where tempo sync must take hold, and compares. The expected numbers pin the mapping curves, so a
 * changed curve has to be matched in these tables.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using testing_support::makeProcessor;
using Index = FloatParameter::Index;

namespace
{
    // Looks the parameter up by position, so the Index constants must match the order in which the
    // processor lists its parameters. The pointer is dereferenced directly; index has to be within
    // the list.
    juce::AudioProcessorParameter& parameter (DriftwellAudioProcessor& p, int index)
    {
        return *p.getParameters()[index];
    }

    // Asks for the text of a value without setting it, as a host does; 100 is the longest text
    // accepted.
    juce::String textOf (DriftwellAudioProcessor& p, int index, float value)
    {
        return parameter (p, index).getText (value, 100);
    }
}

TEST (FloatParameter, TextsOfAFreshProcessor)
{
    auto p = makeProcessor();

    // "on" for bypass is the text of value 0.0, so it says that the effect is running.
    const std::pair<int, const char*> defaults[] {
        { Index::rateL, "0.08Hz" },
        { Index::depthL, "50%" },
        { Index::phaseL, "0\xc2\xb0" },
        { Index::stagesL, "16" },
        { Index::feedbackL, "0%" },
        { Index::waveformL, "Sine" },
        { Index::invertL, "off" },
        { Index::syncL, "off" },
        { Index::rateR, "0.08Hz" },
        { Index::dry, "0.0dB" },
        { Index::wet, "0.0dB" },
        { Index::bypass, "on" },
    };

    // The degree sign is two bytes in UTF-8, so the expected text has to go through fromUTF8 to
    // become one character.
    for (auto [index, text] : defaults)
        EXPECT_EQ (parameter (*p, index).getCurrentValueAsText(), juce::String::fromUTF8 (text)) << index;
}

TEST (FloatParameter, TextsForValues)
{
    auto p = makeProcessor();

    struct Case
    {
        int index;
        float value;
        const char* text;
    };

    // Feedback is centred on 0.5: 0.995 * 2 - 1 is 0.99, shown as "+99%", and 0.25 gives "-50%".
    // Waveforms change every 0.2, and a negative value has no name and gives "NA". Switches turn
    // at 0.5.
    const Case cases[] {
        { Index::depthL, 0.0f, "0%" },
        { Index::depthR, 1.0f, "100%" },
        { Index::phaseL, 1.0f, "360\xc2\xb0" },
        { Index::phaseR, 0.5f, "180\xc2\xb0" },
        { Index::stagesL, 0.0f, "1" },
        { Index::stagesL, 1.0f, "32" },
        { Index::feedbackL, 1.0f, "+100%" },
        { Index::feedbackL, 0.995f, "+99%" },
        { Index::feedbackL, 0.0f, "-100%" },
        { Index::feedbackR, 0.25f, "-50%" },
        { Index::waveformL, 0.19f, "Sine" }, // the float 0.19 lies below the double 0.19
        { Index::waveformL, 0.2f, "Triangle" },
        { Index::waveformL, 0.4f, "Square" },
        { Index::waveformL, 0.6f, "Ramp Up" },
        { Index::waveformL, 0.8f, "Ramp Down" },
        { Index::waveformR, 1.0f, "Random" },
        { Index::waveformL, -0.1f, "NA" },
        { Index::depthL, 3.0e9f, "100%" }, // hosts may ask about any number
        { Index::stagesL, std::numeric_limits<float>::quiet_NaN(), "1" },
        { Index::invertL, 0.5f, "on" },
        { Index::syncR, 0.49f, "off" },
        { Index::bypass, 1.0f, "off" },
        { Index::bypass, 0.0f, "on" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (textOf (*p, c.index, c.value), juce::String::fromUTF8 (c.text)) << c.index << " at " << c.value;
}

TEST (FloatParameter, MixGainsAndTheirTexts)
{
    auto p = makeProcessor();

    struct Case
    {
        float value, gain;
        const char* text;
    };

    // Up to 0.72 the gain is (value / 0.72) squared: 0.36 gives 0.5 * 0.5 = 0.25, or -12 dB. The
    // same rule at 1.0 would give 1.93, so the expected 2.0 shows that a different rule holds
    // above unity.
    const Case cases[] {
        { 0.0f, 0.0f, "-inf dB" },
        { 0.72f, 1.0f, "0.0dB" },
        { 1.0f, 2.0f, "+6.0dB" },
        { 0.36f, 0.25f, "-12.0dB" },
        { 0.51f, 0.5017f, "-6.0dB" },
        { 0.5068f, 0.4955f, "-6.0dB" }, // -6.1 is shown as -6.0
        { 0.503f, 0.4880f, "-6.2dB" },
    };

    for (const auto& c : cases)
    {
        p->dryParam->setValue (c.value);
        EXPECT_NEAR (p->getDryGain().getRequestedTarget(), c.gain, 1e-3f) << c.value;
        EXPECT_EQ (p->dryParam->getCurrentValueAsText(), c.text) << c.value;
    }

    // The text shows the gain the ramp heads for, whatever value is asked about.
    p->wetParam->setValue (0.72f);
    EXPECT_EQ (p->wetParam->getText (0.0f, 100), "0.0dB");
}

TEST (FloatParameter, ValuesForTexts)
{
    auto p = makeProcessor();

    struct Case
    {
        int index;
        const char* text;
        float value;
    };

    // Units and signs are optional, and results end up in 0..1: "50Hz" is the top of the rate
    // range and "+12dB" is beyond the top of the mix range. "-6.0dB" is a gain of 0.5012, whose
    // root 0.708 times 0.72 is 0.5097. Text without a number, such as "Square", gives 0.
    const Case cases[] {
        { Index::depthL, "50%", 0.5f },
        { Index::phaseL, "90", 0.25f },
        { Index::stagesL, "16", 0.5f },
        { Index::feedbackL, "+0%", 0.5f },
        { Index::feedbackR, "-99%", 0.005f },
        { Index::rateL, "0.01Hz", 0.0f },
        { Index::rateL, "50Hz", 1.0f },
        { Index::rateL, "0", 0.0f },
        { Index::dry, "0.0dB", 0.72f },
        { Index::dry, "-6.0dB", 0.5097f },
        { Index::wet, "+12dB", 1.0f },
        { Index::wet, "-120", 0.0f },
        { Index::waveformL, "Square", 0.0f },
        { Index::depthL, "nan", 0.0f },
        { Index::depthL, "1e300", 1.0f },
        { Index::depthL, "-inf", 0.0f },
        { Index::stagesL, "no number", 0.0f },
    };

    for (const auto& c : cases)
    {
        const float value = parameter (*p, c.index).getValueForText (c.text);
        EXPECT_NEAR (value, c.value, 1e-4f) << c.index << " '" << c.text << "'";
        EXPECT_FALSE (std::isnan (value));
    }

    // Rate text round trip through the current LFO rate.
    p->rateParam[0]->setValue (0.5f);
    // The text has two decimals, so the trip is not exact: 0.7071 Hz is shown as "0.71Hz", which
    // reads back as about 0.5005. The tolerance covers that rounding.
    const float back = p->rateParam[0]->getValueForText (p->rateParam[0]->getCurrentValueAsText());
    EXPECT_NEAR (back, 0.5f, 2e-3f);

    // A synced rate has no text to read back.
    p->syncParam[0]->setValue (1.0f);
    EXPECT_EQ (p->rateParam[0]->getValueForText ("1.00Hz"), 0.0f);
}

TEST (FloatParameter, MappingIntoTheEngines)
{
    auto p = makeProcessor();

    p->stagesParam[0]->setValue (0.0f);
    p->stagesParam[1]->setValue (1.0f);
    // The right side's 32 stages must show up in the dual engine's channel 1 alone; both linked
    // channels take the left side's value.
    EXPECT_EQ (p->linkedEngine.getStages (0), 1);
    EXPECT_EQ (p->linkedEngine.getStages (1), 1);
    EXPECT_EQ (p->dualEngine.getStages (0), 1);
    EXPECT_EQ (p->dualEngine.getStages (1), 32);

    p->depthParam[0]->setValue (0.25f);
    // The engine's depth is not the parameter value itself: 0.25 arrives as 0.5, on channel 1 too
    // because the engine is linked.
    EXPECT_FLOAT_EQ (p->linkedEngine.getDepthTarget (1), 0.5f);
    p->feedbackParam[1]->setValue (1.0f);
    // The text for 1.0 is "+100%", but the engine gets 0.99, which keeps the loop gain below one.
    EXPECT_FLOAT_EQ (p->dualEngine.getFeedbackTarget (1), 0.99f);
    EXPECT_FLOAT_EQ (p->dualEngine.getFeedbackTarget (0), 0.0f);

    // Only channel 0 of the linked engine is ever inverted.
    p->invertParam[0]->setValue (1.0f);
    EXPECT_TRUE (p->linkedEngine.getInvert (0));
    EXPECT_FALSE (p->linkedEngine.getInvert (1));
    EXPECT_TRUE (p->dualEngine.getInvert (0));
    EXPECT_FALSE (p->dualEngine.getInvert (1));

    // Each row holds the value, the position in the list of names and the engine's shape code. The
    // last two are numbered differently: "Square" at 0.4 is item 2 but code 3, and "Ramp Down" is
    // item 4 but code 7.
    const std::tuple<float, int, int> waveforms[] { { 0.2f, 1, 1 }, { 0.4f, 2, 3 }, { 0.6f, 3, 2 }, { 0.8f, 4, 7 }, { 1.0f, 5, 4 } };

    for (auto [value, item, code] : waveforms)
    {
        p->waveformParam[1]->setValue (value);
        EXPECT_EQ (p->waveformIndex[1].load(), item);
        EXPECT_EQ (p->lfoShapeCode[1].load(), code);
        EXPECT_EQ (p->dualEngine.getShape (1), code);
    }

    // 1.0 means bypassed, although its text reads "off".
    p->bypassParam->setValue (1.0f);
    EXPECT_TRUE (p->bypassed.load());
}

TEST (FloatParameter, OutOfRangeAndNanValuesStaySafe)
{
    auto p = makeProcessor();

    // NaN falls back to the default instead of being clamped, so the engine gets the default 16
    // stages.
    p->stagesParam[0]->setValue (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (p->stagesParam[0]->getValue(), p->stagesParam[0]->getDefaultValue());
    EXPECT_EQ (p->linkedEngine.getStages (0), 16);

    p->stagesParam[0]->setValue (7.0f);
    EXPECT_EQ (p->stagesParam[0]->getValue(), 1.0f);
    EXPECT_EQ (p->linkedEngine.getStages (0), 32);

    p->phaseParam[0]->setValue (-3.0f);
    EXPECT_EQ (p->phaseParam[0]->getValue(), 0.0f);
    EXPECT_EQ (p->linkedEngine.getLfo (0).getPhaseOffset(), 0);
}

TEST (FloatParameter, SyncOffBringsBackTheFreeRate)
{
    auto p = makeProcessor();
    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi;

    // The rate curve is exponential, 0.01 * 5000^value: 0.5 gives 0.01 * 70.71 = 0.7071 Hz, and
    // the default 0.25 gives 0.0841 Hz.
    p->rateParam[0]->setValue (0.5f);
    EXPECT_NEAR (p->linkedEngine.getLfo (0).getRate(), 0.7071f, 1e-3f);

    // Synced at 120 BPM with "1/4": 2 Hz from the next block.
    testing_support::setParameter (*p->syncParam[0], 1.0f);
    EXPECT_EQ (p->rateParam[0]->getCurrentValueAsText(), "1/4");
    buffer.clear();
    // The tempo reaches the LFOs while a block is processed: 120 / 240 bars per second times 4
    // cycles per bar is 2 Hz.
    p->processBlock (buffer, midi);
    EXPECT_FLOAT_EQ (p->linkedEngine.getLfo (0).getRate(), 2.0f);
    EXPECT_FLOAT_EQ (p->dualEngine.getLfo (0).getRate(), 2.0f);

    testing_support::setParameter (*p->syncParam[0], 0.0f);
    // No block is processed in between, so switching sync off has to restore the free rate by
    // itself.
    EXPECT_NEAR (p->linkedEngine.getLfo (1).getRate(), 0.7071f, 1e-3f);
    EXPECT_NEAR (p->dualEngine.getLfo (0).getRate(), 0.7071f, 1e-3f);
    EXPECT_EQ (p->rateParam[0]->getCurrentValueAsText(), "0.71Hz");

    // And on again at the same tempo and division.
    testing_support::setParameter (*p->syncParam[0], 1.0f);
    // Tempo and division are the same as last time, but the free rate has replaced them in the
    // LFOs. Skipping them as unchanged would leave the LFO at 0.7071 Hz.
    p->processBlock (buffer, midi);
    EXPECT_FLOAT_EQ (p->linkedEngine.getLfo (0).getRate(), 2.0f);

    // The left side's sync leaves the right alone.
    EXPECT_NEAR (p->dualEngine.getLfo (1).getRate(), 0.0841f, 1e-4f);
}

TEST (FloatParameter, RateTextsFollowTheirOwnSide)
{
    auto p = makeProcessor();
    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi;

    p->rateParam[0]->setValue (1.0f);
    p->rateParam[1]->setValue (0.0f);
    EXPECT_EQ (p->rateParam[0]->getCurrentValueAsText(), "50.00Hz");
    EXPECT_EQ (p->rateParam[1]->getCurrentValueAsText(), "0.01Hz");

    // Synced at 120 BPM, Rate R at 0.5 is "1/4": 2 Hz on the right channel of
    // the dual engine only.
    p->rateParam[1]->setValue (0.5f);
    p->syncParam[1]->setValue (1.0f);
    EXPECT_EQ (p->rateParam[1]->getCurrentValueAsText(), "1/4");
    EXPECT_EQ (p->rateParam[0]->getCurrentValueAsText(), "50.00Hz");

    buffer.clear();
    p->processBlock (buffer, midi);
    EXPECT_FLOAT_EQ (p->dualEngine.getLfo (1).getRate(), 2.0f);
    EXPECT_NEAR (p->dualEngine.getLfo (0).getRate(), 50.0f, 1e-4f);
    // The linked engine's right channel stays with the left side's 50 Hz, although the right side
    // is synced.
    EXPECT_NEAR (p->linkedEngine.getLfo (1).getRate(), 50.0f, 1e-4f);

    // A rate of 100 Hz or more is shown with one decimal.
    p->syncParam[1]->setValue (0.0f);
    // The parameter ends at 50 Hz, so the rate is set on the engine directly. It also shows that
    // the text comes from the LFO's current rate, not from the stored value 0.5.
    p->dualEngine.setRate (1, 123.46f);
    EXPECT_EQ (p->rateParam[1]->getCurrentValueAsText(), "123.5Hz");
}
