/*
 * Drives the plugin's processor the way a host does and checks its reported traits and parameters,
 * bus layouts, preparation, audio output and editor. Each test builds its own processors, so no
 * state passes between tests. The preparation tests feed usable and unusable sample rates to
 * prepareToPlay, read back the rate, buffers and ramps it left, then run processBlock to see which
 * rate the engines really use. Expected values are exact wherever the result should not depend on
 * rounding.
 */
#include "TestSupport.h"

#include <controls/ParameterName.h>
#include <editor/DriftwellAudioProcessorEditor.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using testing_support::makeProcessor;

TEST (DriftwellAudioProcessor, WhatAHostSeesOfAFreshProcessor)
{
    // No prepareToPlay runs in this test, so all the values below must be in place from
    // construction alone.
    DriftwellAudioProcessor p;

    EXPECT_EQ (p.getName(), "Driftwell 2");
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getProgramName (0), "");
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (p.page.load(), 2);
    EXPECT_EQ (p.getBypassParameter(), p.bypassParam);

    const char* names[] { "Rate L", "Depth L", "Phase L", "Stages L", "Feedback L", "Waveform L", "Invert Phase L", "Sync L", "Rate R", "Depth R", "Phase R", "Stages R", "Feedback R", "Waveform R", "Invert Phase R", "Sync R", "Dry", "Wet", "Bypass" };
    // Normalised 0..1 values, not the engine's units: Stages at 0.5 arrives as 16 stages, and Dry
    // at 0.72 as a gain of 1.
    const float defaults[] { 0.25f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.25f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.72f, 0.72f, 0.0f };

    const auto& parameters = p.getParameters();
    // Fatal on purpose: the loop below indexes both 19-entry arrays and the parameter list by the
    // same counter.
    ASSERT_EQ (parameters.size(), 19);

    for (int i = 0; i < 19; ++i)
    {
        EXPECT_EQ (parameters[i]->getName (orrel::parameterNameLength), names[i]);
        EXPECT_EQ (parameters[i]->getDefaultValue(), defaults[i]) << names[i];
        EXPECT_EQ (parameters[i]->getValue(), defaults[i]) << names[i];
        EXPECT_FALSE (parameters[i]->isDiscrete());
    }

    // The defaults reached the engines and ramps.
    EXPECT_NEAR (p.linkedEngine.getLfo (0).getRate(), 0.0841f, 1e-4f);
    EXPECT_EQ (p.dualEngine.getStages (1), 16);
    EXPECT_FLOAT_EQ (p.getDryGain().getRequestedTarget(), 1.0f);
}

TEST (DriftwellAudioProcessor, BusLayouts)
{
    DriftwellAudioProcessor p;

    using Set = juce::AudioChannelSet;
    auto layout = [] (Set in, Set out) {
        juce::AudioProcessor::BusesLayout l;

        // A disabled input becomes a layout with no input bus at all, rather than one with an
        // empty bus.
        if (! in.isDisabled())
            l.inputBuses.add (in);

        l.outputBuses.add (out);
        return l;
    };

    const std::tuple<Set, Set, bool> cases[] {
        { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::createLCR(), Set::createLCR(), false },
        { Set::stereo(), Set::quadraphonic(), false },
    };

    for (const auto& [in, out, supported] : cases)
        EXPECT_EQ (p.isBusesLayoutSupported (layout (in, out)), supported) << in.getDescription() << " -> " << out.getDescription();
}

TEST (DriftwellAudioProcessor, PrepareToPlay)
{
    struct Case
    {
        double rate;
        int block;
        double expectedRate;
        int expectedBlock;
        bool prepared;
    };

    // A bad rate falls back to 44100 but the given block size is kept, while a zero block size
    // becomes 256 and still counts as prepared. 1.0e-300 and 1.0e12 are finite and positive, so a
    // check for those two properties alone would let them through.
    const Case cases[] {
        { 48000.0, 480, 48000.0, 480, true },
        { 0.0, 512, 44100.0, 512, false },
        { 48000.0, 0, 48000.0, 256, true },
        { std::numeric_limits<double>::quiet_NaN(), 64, 44100.0, 64, false },
        { -1.0, 64, 44100.0, 64, false },
        { 1.0e-300, 64, 44100.0, 64, false },
        { std::numeric_limits<double>::infinity(), 64, 44100.0, 64, false },
        { 1.0e12, 64, 44100.0, 64, false },
    };

    for (const auto& c : cases)
    {
        DriftwellAudioProcessor p;
        p.rateParam[1]->setValue (0.75f);
        p.prepareToPlay (c.rate, c.block);

        EXPECT_EQ (p.getPreparedSampleRate(), c.expectedRate);
        EXPECT_EQ (p.getPreparedBlockSize(), c.expectedBlock);
        EXPECT_EQ (p.getDryBuffer().getNumSamples(), c.expectedBlock);
        EXPECT_EQ (p.getWorkBuffer().getNumChannels(), 2);

        // Prepared ramps take 10 ms and already sit on their targets; a refused
        // rate leaves the default preparation at 44100 Hz.
        const auto& dry = p.getDryGain().getRamp();
        // The length follows the rate, not the block: 48000 * 0.01 = 480 holds for the 256-sample
        // row too, and 44100 * 0.01 = 441.
        EXPECT_EQ (dry.length, c.prepared ? 480 : 441) << c.rate;
        EXPECT_FALSE (dry.isRamping());
        EXPECT_EQ (p.getWetGain().getRamp().current, 1.0f);

        // The rates are re-pushed, not changed.
        EXPECT_EQ (p.rateParam[0]->getValue(), 0.25f);
        EXPECT_EQ (p.rateParam[1]->getValue(), 0.75f);

        // Engines that a refused rate leaves alone run their LFOs at the default 44100 Hz.
        const auto& lfo = p.linkedEngine.getLfo (0);
        const float before = lfo.getPhase();
        juce::AudioBuffer<float> buffer (2, 100);
        buffer.clear();
        juce::MidiBuffer midi;
        p.processBlock (buffer, midi);
        const double engineRate = c.prepared ? c.expectedRate : 44100.0;
        // At about 0.0841 Hz, 100 samples advance the phase by 0.179 table entries at 48000 Hz and
        // 0.195 at 44100 Hz. The gap is far wider than the tolerance, and the phase stays well
        // short of wrapping.
        EXPECT_NEAR (lfo.getPhase() - before, 100.0 * lfo.getRate() / engineRate * 1024.0, 1e-4) << c.rate;
    }
}

TEST (DriftwellAudioProcessor, ARefusedRateKeepsTheLastGoodPreparation)
{
    DriftwellAudioProcessor p;
    p.prepareToPlay (48000.0, 480);
    p.prepareToPlay (1.0e12, 480);

    // 48000 rather than 44100 shows that a refused rate falls back to the last accepted one, not
    // to the default.
    EXPECT_EQ (p.getPreparedSampleRate(), 48000.0);
    EXPECT_EQ (p.getDryGain().getRamp().length, 480);

    // The engines go on at the good rate, and stay in range.
    juce::AudioBuffer<float> buffer (2, 480);
    buffer.clear();
    buffer.setSample (0, 0, 1.0f);
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
    EXPECT_TRUE (std::isfinite (p.linkedEngine.getLfo (0).getPhase()));
    EXPECT_TRUE (std::isfinite (buffer.getSample (0, 1)));
}

TEST (DriftwellAudioProcessor, BeforeAnyGoodPreparationItPlaysAsPreparedAtTheDefaultRate)
{
    // A host's first call may bring a rate that is refused, or no call at all:
    // the audio path must then run exactly as after prepareToPlay (44100, 256).
    const std::optional<double> firstRates[] { std::nullopt, 1.0e-300, 0.0, std::numeric_limits<double>::quiet_NaN(), 1.0e12 };

    for (const auto& rate : firstRates)
    {
        SCOPED_TRACE (rate.has_value() ? juce::String (*rate) : juce::String ("no prepareToPlay"));
        DriftwellAudioProcessor p, prepared;
        prepared.prepareToPlay (44100.0, 256);

        if (rate.has_value())
            p.prepareToPlay (*rate, 256);

        // Seeded anew for each rate, so every pass hears the same noise and a failure can be
        // repeated.
        juce::Random random (1);
        juce::AudioBuffer<float> buffer (2, 256), expected (2, 256);
        juce::MidiBuffer midi;

        // Two seconds of noise with every parameter at its default.
        for (int block = 0; block < 345; ++block)
        {
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 256; ++i)
                    buffer.setSample (c, i, random.nextFloat() * 2.0f - 1.0f);

            // processBlock overwrites its buffer, so the second processor needs its copy before
            // the first one runs.
            expected.makeCopyOf (buffer);
            p.processBlock (buffer, midi);
            prepared.processBlock (expected, midi);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 256; ++i)
                {
                    // Two equal infinities would pass the equality check, so finiteness is tested
                    // separately.
                    ASSERT_TRUE (std::isfinite (buffer.getSample (c, i))) << "frame " << block * 256 + i;
                    ASSERT_EQ (buffer.getSample (c, i), expected.getSample (c, i)) << "frame " << block * 256 + i;
                }
        }
    }
}

TEST (DriftwellAudioProcessor, EditorIsThePluginsOwn)
{
    auto p = makeProcessor();
    // createEditor hands over ownership. The editor is declared after the processor and so is
    // destroyed first, as JUCE requires.
    std::unique_ptr<juce::AudioProcessorEditor> editor (p->createEditor());
    ASSERT_NE (dynamic_cast<DriftwellAudioProcessorEditor*> (editor.get()), nullptr);
    EXPECT_GT (editor->getWidth(), 0);
}
