/*
 * Runs PhaserEngine beside ReferenceChannel and demands equal samples, then checks single
 * properties: the delay at zero depth, stage memory, bounded output, channel selection, the change
 * between free and synced rates, and a repeated prepare(). The engine works in place, so
 * comparisons keep a copy of the input. Because equality is exact, a change in the engine's order
 * of operations or in its float and double casts can break the comparison even if it sounds the
 * same.
 */
#include "ReferencePhaser.h"

#include <core/dsp/PhaserEngine.h>
#include <core/dsp/SoftClip.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
    using testing_support::impulse;
    using testing_support::ReferenceChannel;
}

TEST (PhaserEngine, MatchesStraightforwardComputation)
{
    struct Case
    {
        int stagesL, stagesR, codeL, codeR;
        float feedback, depth;
        bool invertL;
        float laterFeedback, laterDepth; // set after the first block; they ramp
    };

    // The rows go from plain to extreme: a sine without feedback, then different stage counts and
    // shapes with one side inverted, then feedback that swings from -0.99 to 0.99.
    const Case cases[] {
        { 16, 16, 0, 0, 0.0f, 1.0f, false, 0.0f, 1.0f },
        { 7, 32, 1, 3, 0.6f, 0.8f, true, -0.5f, 0.2f },
        { 1, 2, 2, 7, -0.99f, 0.3f, true, 0.99f, 1.0f },
    };

    for (const auto& c : cases)
    {
        constexpr double rate = 48000.0;
        PhaserEngine engine;
        // Parameters are set before prepare(), so processing must begin at these values without
        // ramping, as settle() arranges for the reference.
        engine.setStages (0, c.stagesL);
        engine.setStages (1, c.stagesR);
        engine.setShape (0, c.codeL);
        engine.setShape (1, c.codeR);
        engine.setFeedback (PhaserEngine::bothChannels, c.feedback);
        engine.setDepth (PhaserEngine::bothChannels, c.depth);
        engine.setInvert (0, c.invertL);
        engine.setRate (PhaserEngine::bothChannels, 3.0f);
        engine.prepare (rate);

        ReferenceChannel left (rate, c.codeL), right (rate, c.codeR);

        for (auto* ref : { &left, &right })
        {
            // 3 / 48000 * 1024 is 0.064 table points per sample. The 8192 samples thus cover 524
            // of the 1024 points, just past the half cycle where the square wave flips.
            ref->increment = 3.0f / (float) rate * 1024.0f;
            ref->settle (c.depth, c.feedback);
        }

        left.stages = c.stagesL;
        right.stages = c.stagesR;
        left.inverted = c.invertL;

        // Several blocks, so block boundaries are covered too.
        auto buffer = impulse (8192);
        // A second copy, because process() overwrites buffer while the reference still needs the
        // input.
        auto input = impulse (8192);

        for (int start = 0; start < 8192; start += 1024)
        {
            // Both sides get the new targets at the same block border, so their ramps start on the
            // same sample.
            if (start == 1024)
            {
                engine.setFeedback (PhaserEngine::bothChannels, c.laterFeedback);
                engine.setDepth (PhaserEngine::bothChannels, c.laterDepth);

                for (auto* ref : { &left, &right })
                {
                    ref->feedbackRamp.setTarget (c.laterFeedback);
                    ref->depthRamp.setTarget (c.laterDepth);
                }
            }

            // This buffer refers to the memory of the large one from start on, so the output lands
            // there without copying.
            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, start, 1024);
            engine.process (block, 1024);

            for (int i = start; i < start + 1024; ++i)
            {
                // ASSERT stops at the first difference, since feedback would carry it into the
                // samples that follow.
                ASSERT_EQ (buffer.getSample (0, i), left.process (input.getSample (0, i))) << "left, sample " << i;
                ASSERT_EQ (buffer.getSample (1, i), right.process (input.getSample (1, i))) << "right, sample " << i;
            }
        }
    }
}

// At depth 0 every all-pass coefficient is 0, and a stage then puts out its previous input with
// the sign flipped. Three stages delay by 3 samples and negate; four delay by 4 and keep the sign.
// The saturator acts on the result.
TEST (PhaserEngine, DepthZeroIsASignedDelay)
{
    PhaserEngine engine;
    engine.setDepth (PhaserEngine::bothChannels, 0.0f);
    engine.setFeedback (PhaserEngine::bothChannels, 0.0f);
    engine.setStages (0, 3);
    engine.setStages (1, 4);
    engine.prepare (44100.0);

    auto buffer = impulse (8);
    buffer.applyGain (0.5f);
    engine.process (buffer, 8);

    for (int i = 0; i < 8; ++i)
    {
        EXPECT_FLOAT_EQ (buffer.getSample (0, i), i == 3 ? -softClip (0.5f) : 0.0f) << i;
        EXPECT_FLOAT_EQ (buffer.getSample (1, i), i == 4 ? softClip (0.5f) : 0.0f) << i;
    }
}

TEST (PhaserEngine, StagesResumeTheirStateWhenTheCountGrows)
{
    // Eight stages, then four for a while, then eight again: the reference keeps
    // all stage memories, so it only agrees if stages 4..7 resumed their state.
    PhaserEngine engine;
    engine.setStages (PhaserEngine::bothChannels, 8);
    engine.setFeedback (PhaserEngine::bothChannels, 0.0f);
    engine.setDepth (PhaserEngine::bothChannels, 1.0f);
    engine.prepare (44100.0);

    // No rate is set on either side: both run at their default of 1 Hz, and the reference's
    // default increment is made for 44100 Hz.
    ReferenceChannel reference (44100.0, 0);
    reference.stages = 8;
    reference.settle (1.0f, 0.0f);

    // A fixed seed makes the noise the same on each run.
    juce::Random random (7);
    const int counts[] { 8, 4, 8 };

    for (int count : counts)
    {
        // Only the counts change between rounds. Neither side is reset, so stage memory from the
        // first round is still there in the third.
        engine.setStages (PhaserEngine::bothChannels, count);
        reference.stages = count;

        juce::AudioBuffer<float> buffer (2, 300);

        for (int i = 0; i < 300; ++i)
            buffer.setSample (0, i, random.nextFloat() - 0.5f);

        buffer.copyFrom (1, 0, buffer, 0, 0, 300);
        juce::AudioBuffer<float> input (buffer);
        engine.process (buffer, 300);

        for (int i = 0; i < 300; ++i)
            ASSERT_EQ (buffer.getSample (0, i), reference.process (input.getSample (0, i))) << count << " stages, sample " << i;
    }
}

TEST (PhaserEngine, FullFeedbackStaysBoundedAndNonFiniteInputRecovers)
{
    PhaserEngine engine;
    engine.setStages (PhaserEngine::bothChannels, 32);
    engine.setFeedback (PhaserEngine::bothChannels, 0.99f);
    engine.setDepth (PhaserEngine::bothChannels, 1.0f);
    engine.prepare (44100.0);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::Random random (3);

    for (int block = 0; block < 40; ++block)
    {
        // Noise of up to 4 in size, far above full scale, drives the saturator hard.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * 4.0f);

        if (block == 10)
            buffer.setSample (0, 100, std::numeric_limits<float>::quiet_NaN());

        if (block == 20)
            buffer.setSample (1, 7, std::numeric_limits<float>::infinity());

        engine.process (buffer, 512);

        // The block that receives the bad sample may contain non-finite output. The next one is
        // checked again, so recovery has to be complete by the block's end.
        if (block == 10 || block == 20)
            continue;

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_TRUE (std::abs (buffer.getSample (c, i)) < 1.0f) << "block " << block << " channel " << c;
    }
}

TEST (PhaserEngine, SettersActOnSelectedChannelsOnly)
{
    PhaserEngine engine;
    engine.setStages (0, 5);
    engine.setStages (1, 9);
    engine.setStages (7, 2); // selects no channel
    EXPECT_EQ (engine.getStages (0), 5);
    EXPECT_EQ (engine.getStages (1), 9);

    // 40 is cut to the maximum instead of being ignored.
    engine.setStages (PhaserEngine::bothChannels, 40);
    EXPECT_EQ (engine.getStages (0), PhaserEngine::maxStages);

    // Inversion has to name one channel; a call for both leaves both as they were.
    engine.setInvert (PhaserEngine::bothChannels, true);
    EXPECT_FALSE (engine.getInvert (0));
    EXPECT_FALSE (engine.getInvert (1));
    engine.setInvert (1, true);
    EXPECT_TRUE (engine.getInvert (1));

    engine.setShape (0, 7);
    EXPECT_EQ (engine.getShape (0), 7);
    EXPECT_EQ (engine.getShape (1), 0);
}

TEST (PhaserEngine, TempoSyncAndFreeRateHandOver)
{
    PhaserEngine engine;
    engine.setRate (0, 0.7f);
    // The synced rate is tempo / 240 * multiplier, here 120 / 240 * 4 = 2 Hz.
    engine.setTempoSync (0, 120.0f, 4.0f);
    EXPECT_FLOAT_EQ (engine.getLfo (0).getRate(), 2.0f);

    // Sync off re-sends the same free rate: it must apply again.
    engine.setRate (0, 0.7f);
    EXPECT_FLOAT_EQ (engine.getLfo (0).getRate(), 0.7f);

    // Sync on again at the same tempo and division.
    engine.setTempoSync (0, 120.0f, 4.0f);
    EXPECT_FLOAT_EQ (engine.getLfo (0).getRate(), 2.0f);
    // Channel 1 was never addressed and still has its default rate.
    EXPECT_FLOAT_EQ (engine.getLfo (1).getRate(), 1.0f);

    // After a restart every tempo applies again, whatever its value.
    engine.resetLfoPhase (0);
    engine.setTempoSync (0, 123.12f, 1.234f);
    EXPECT_FLOAT_EQ (engine.getLfo (0).getRate(), 123.12f / 240.0f * 1.234f);
}

TEST (PhaserEngine, PrepareKeepsLfoPhaseAndClearsStages)
{
    PhaserEngine engine;
    engine.prepare (44100.0);
    // 777 samples at the default 1 Hz move the phase to about 18 table points, so a phase reset to
    // 0 would be noticed.
    auto buffer = impulse (777);
    engine.process (buffer, 777);
    const float phase = engine.getLfo (0).getPhase();

    engine.prepare (44100.0);
    EXPECT_EQ (engine.getLfo (0).getPhase(), phase);

    // With cleared stages and no input, the output is silent.
    buffer.clear();
    engine.process (buffer, 64);
    EXPECT_EQ (buffer.getMagnitude (0, 64), 0.0f);
}
