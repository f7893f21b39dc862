/*
 * Tests the phaser's parts from the bottom up: the parameter ramp, the saturator, the LFO and then
 * the whole engine. The engine tests that need exact output run ReferenceChannel beside it, one
 * instance per channel compared, and demand bit-equal samples. Both sides carry state, so the
 * reference must get the same settings at the same sample as the engine and be called once per
 * sample in order. The engine works in place, which is why the tests keep an untouched copy of the
 * input for the reference. ReferenceChannel borrows LinearRamp, so ramp behaviour is checked
 * independently only by the LinearRamp tests.
 */
#include <core/LinearRamp.h>
#include <core/PhaserEngine.h>
#include <core/SoftClip.h>
#include <core/WavetableLfo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
    //==============================================================================
    // A straightforward per-sample phaser channel, written from the algorithm
    // rather than from the engine's code: the LFO's one-cycle table for the
    // chosen shape with its 100 Hz smoother, the 9 ms restarting ramp, the
    // coefficient sweep, the depth and feedback ramps, the all-pass chain and
    // the saturator.
    struct ReferenceChannel
    {
        // Lengths are rounded down: at 44100 Hz the LFO ramp gets 396 samples from 396.9. Code 7
        // shares the rising table of code 2 and is negated when read.
        ReferenceChannel (double rate, int shapeCode)
            : sampleRate (rate),
              lfoRampLength ((int) std::floor (rate * 0.009)),
              smoothA (std::exp (100.0 / rate * -6.283185307179586)),
              falling (shapeCode == 7)
        {
            for (int k = 0; k < 1024; ++k)
            {
                // Starts at 0, peaks at 1 at entry 256, crosses 0 at 512 and reaches -1 at 768.
                const float triangle = k < 256   ? (float) k / 256.0f
                                       : k < 512 ? (float) (512 - k) / 256.0f
                                       : k < 768 ? -(float) (k - 512) / 256.0f
                                                 : -(float) (1024 - k) / 256.0f;

                switch (shapeCode)
                {
                    case 1: table[(size_t) k] = triangle; break;
                    case 2:
                    // Dividing by 1023 makes the last entry exactly 1, so the ramp spans the full
                    // -1..1.
                    case 7: table[(size_t) k] = (float) k / 1023.0f * 2.0f - 1.0f; break;
                    case 3: table[(size_t) k] = k < 512 ? 1.0f : -1.0f; break;
                    default: table[(size_t) k] = (float) std::sin (k / 1024.0 * 8.0 * std::atan (1.0)); break;
                }
            }

            // Extra entry read as the right-hand neighbour when interpolating from entry 1023. For
            // the ramp and square it is 0 rather than the value of entry 0, so the last step of a
            // cycle heads toward 0; the exact comparison depends on this.
            table[1024] = shapeCode == 0 ? (float) std::sin (8.0 * std::atan (1.0)) : 0.0f;

            for (auto* ramp : { &depthRamp, &feedbackRamp })
                ramp->reset ((int) std::floor (rate * 0.01));
        }

        // Puts both ramps on their targets with no ramp running, the state the engine is in when
        // its values were set before prepare.
        void settle (float depth, float feedback)
        {
            depthRamp.target = depthRamp.current = depth;
            feedbackRamp.target = feedbackRamp.current = feedback;
        }

        float lfoTick()
        {
            // The wrap happens before the read, so the phase may rest at 1024 or above between
            // calls. One subtraction is enough only while the increment stays below 1024.
            if (phase >= 1024.0f)
                phase -= 1024.0f;

            const int i = (int) phase;
            const float frac = phase - (float) i;
            phase += increment;
            float value = (1.0f - frac) * table[(size_t) i] + frac * table[(size_t) i + 1];

            if (falling)
                value = -value;

            // One-pole smoother kept in double. It starts at 0, so the returned value starts near
            // 0.5, the middle of the 0..1 range.
            smoothState = (double) value * (1.0 - smoothA) + smoothA * smoothState;
            return ((float) smoothState + 1.0f) * 0.5f;
        }

        // Order matters: the LFO and ramps advance once per sample, then the coefficients are
        // built, and the feedback uses the saturated output of the previous sample.
        float process (float input)
        {
            const float a = lfoTick();

            // The LFO ramp restarts toward each new LFO value.
            if (a != lfoTarget)
            {
                lfoTarget = a;
                lfoCountdown = lfoRampLength;
                lfoStep = (a - lfoCurrent) / (float) lfoRampLength;
            }

            if (lfoCountdown > 0)
            {
                --lfoCountdown;
                // The final step assigns the target, so rounding from the repeated additions does
                // not remain.
                lfoCurrent = lfoCountdown > 0 ? lfoCurrent + lfoStep : lfoTarget;
            }

            const float b = lfoCountdown > 0 ? lfoCurrent : lfoTarget;
            // Sweeps from 80 Hz at b = 0 to 18000 Hz at b = 1, as a fraction of the sample rate.
            // At 48000 Hz and b = 1, w is 0.375 and the coefficient 0.625 / 1.375 = 0.4545 before
            // depth.
            const float w = (float) ((double) (b * 17920.0f + 80.0f) / sampleRate);
            const float f = (float) ((1.0 - w) / (1.0 + w)) * depthRamp.getNextValue();
            float h = f;

            if (inverted)
            {
                // The opposite sweep, from 15000 Hz at b = 0 down to 120 Hz at b = 1. It reads the
                // ramp's current value because the ramp has already advanced for this sample; a
                // second getNextValue would run it at double speed.
                const float w2 = (float) ((double) (15000.0f - b * 14880.0f) / sampleRate);
                h = (float) ((1.0 - w2) / (1.0 + w2) * (double) depthRamp.current);
            }

            float s = input + feedbackRamp.getNextValue() * lastOut;

            for (int j = 0; j < stages; ++j)
            {
                // Only odd-numbered stages take the second coefficient; without inversion it
                // equals the first.
                const float k = (j % 2 == 1) ? h : f;
                const float y = k * (s + previousOutput[(size_t) j]) - previousInput[(size_t) j];
                previousInput[(size_t) j] = s;
                // Floats near 0.1 are about 7.5e-9 apart, so a decaying tail of 1e-10 becomes
                // exactly 0 instead of lingering in denormals. The next stage receives this
                // rounded value, so cancelling the two constants would break the match.
                previousOutput[(size_t) j] = (y + 0.1f) - 0.1f;
                s = previousOutput[(size_t) j];
            }

            const double x = s;
            const double y = x * (x * x * (0.215166815390934 * (x * x) * std::abs (x) + 1.05622909486427) + std::abs (x) + 1.0);
            // The quotient stays within -1..1, which bounds the feedback loop. For x = 1, y is
            // 3.2714 and the output 3.2714 / 4.2986 = 0.7610.
            lastOut = (float) (y / (std::abs (y) + 1.02718982441289));
            return lastOut;
        }

        double sampleRate;
        int lfoRampLength;
        double smoothA, smoothState = 0.0;
        bool falling;
        std::array<float, 1025> table {};
        // Stands for 1 Hz at 44100 Hz whatever rate the constructor got; a test using another rate
        // or frequency must overwrite it.
        float phase = 0.0f, increment = 1.0f / 44100.0f * 1024.0f;
        float lfoCurrent = 0.01f, lfoTarget = 0.01f, lfoStep = 0.0f;
        int lfoCountdown = 0;
        LinearRamp depthRamp, feedbackRamp;
        float lastOut = 0.0f;
        bool inverted = false;
        int stages = 16;
        // Stages beyond the current count keep their contents, so they resume where they stopped
        // when the count grows. The count must not exceed 32.
        std::array<float, 32> previousOutput {}, previousInput {};
    };

    juce::AudioBuffer<float> impulse (int numSamples)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        buffer.clear();
        buffer.setSample (0, 0, 1.0f);
        buffer.setSample (1, 0, 1.0f);
        return buffer;
    }
}

//==============================================================================
TEST (LinearRamp, RampsOnlyOnChangeAndLandsExactly)
{
    struct Case
    {
        int length;
        float target;
        std::vector<float> expected;
    };

    // A new ramp rests at 0.01, so reaching 1.01 in 4 steps adds 0.25 per call, and later calls
    // hold the target.
    const Case cases[] {
        { 4, 1.01f, { 0.26f, 0.51f, 0.76f, 1.01f, 1.01f } },
        { 1, 0.5f, { 0.5f, 0.5f } },
        { 0, 0.7f, { 0.7f, 0.7f } }, // no length: jumps at once
        { 4, 0.01f, { 0.01f, 0.01f } }, // equal target: nothing starts
    };

    for (const auto& c : cases)
    {
        LinearRamp ramp;
        ramp.reset (c.length);
        ramp.setTarget (c.target);

        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ (ramp.getNextValue(), c.expected[i]) << "length " << c.length << " step " << i;
    }
}

TEST (LinearRamp, SameTargetDoesNotRestartAndNanCountsAsChange)
{
    LinearRamp ramp;
    ramp.reset (10);
    ramp.setTarget (1.0f);
    ramp.getNextValue();
    // One step has been taken, so a restart would show as the countdown going back to 10.
    const int before = ramp.countdown;
    ramp.setTarget (1.0f);
    EXPECT_EQ (ramp.countdown, before);

    // NaN is unequal to everything, so the change check must treat it as a difference; otherwise
    // the ramp could never leave a NaN target.
    ramp.target = std::numeric_limits<float>::quiet_NaN();
    ramp.setTarget (0.5f);
    EXPECT_EQ (ramp.target, 0.5f);
    EXPECT_EQ (ramp.countdown, 10);
}

TEST (SoftClip, KnownValuesAndBound)
{
    const std::pair<float, float> cases[] {
        { 0.0f, 0.0f }, { 0.1f, 0.0975680f }, { 0.5f, 0.4629299f }, { 1.0f, 0.7610401f }, { 2.0f, 0.9648796f }, { -1.0f, -0.7610401f },
    };

    for (auto [input, expected] : cases)
        EXPECT_NEAR (softClip (input), expected, 5e-7f) << input;

    // Below 1 for any input the float can tell from 1.
    for (float s : { 3.0f, 10.0f })
    {
        // At 10 the result is still about 4.7e-6 below 1, well above float spacing; an input of
        // 100 would round to exactly 1.
        EXPECT_LT (softClip (s), 1.0f);
        EXPECT_GT (softClip (-s), -1.0f);
    }
}

//==============================================================================
TEST (WavetableLfo, RateIncrementAndWrap)
{
    WavetableLfo lfo;
    lfo.setSampleRate (44100.0);
    // Rates are set first, then startBlock, then the ticks; the LFO tests keep this order wherever
    // they tick.
    lfo.startBlock();

    for (int i = 0; i < 100; ++i)
        lfo.tick (WavetableLfo::sineCode);

    // No rate was set, so this also pins the default of 1 Hz: 100 samples move 2.32 entries.
    EXPECT_NEAR (lfo.getPhase(), 100.0f * 1024.0f / 44100.0f, 1e-3f);

    lfo.setRate (0.0f);
    EXPECT_EQ (lfo.getRate(), WavetableLfo::minimumRate);
    lfo.setRate (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (lfo.getRate(), WavetableLfo::minimumRate);

    // A huge rate still keeps the table index in range.
    lfo.setRate (3.0e38f);
    // The increment is now about 7e36 entries per sample, far more than a single subtraction of
    // 1024 could bring back into the table.
    lfo.startBlock();

    for (int i = 0; i < 4; ++i)
    {
        const float out = lfo.tick (WavetableLfo::sineCode);
        EXPECT_TRUE (out >= 0.0f && out <= 1.0f);
        EXPECT_TRUE (std::isfinite (lfo.getPhase()));
    }
}

TEST (WavetableLfo, TempoSyncChangeChecks)
{
    WavetableLfo lfo;
    lfo.setTempoSync (120.0f, 4.0f);
    // 120 beats per minute are 2 per second, and a division of 4 leaves that at 2 Hz.
    EXPECT_FLOAT_EQ (lfo.getRate(), 2.0f);

    lfo.setTempoSync (0.0f, 4.0f);
    EXPECT_EQ (lfo.getRate(), WavetableLfo::minimumRate);

    // A free rate replaces the tempo, so the same tempo applies again afterwards.
    lfo.setTempoSync (120.0f, 4.0f);
    lfo.setRate (0.5f);
    lfo.setTempoSync (120.0f, 4.0f);
    EXPECT_FLOAT_EQ (lfo.getRate(), 2.0f);
}

TEST (WavetableLfo, PhaseOffsetRestartsAtQuarterCycleAtMost)
{
    WavetableLfo lfo;
    lfo.setSampleRate (44100.0);
    lfo.startBlock();

    for (int i = 0; i < 1000; ++i)
        lfo.tick (WavetableLfo::sineCode);

    lfo.setPhaseOffset (1.0f);
    // A quarter of 1024 entries is 256, and the full offset stops one entry short of it.
    EXPECT_EQ (lfo.getPhaseOffset(), 255);
    lfo.startBlock();
    // The 1000 ticks had moved the phase to about 23, so 255 shows a restart at the offset rather
    // than an addition to it.
    EXPECT_EQ (lfo.getPhase(), 255.0f);

    lfo.tick (WavetableLfo::sineCode);
    lfo.resetPhase();
    lfo.startBlock();
    EXPECT_EQ (lfo.getPhase(), 255.0f);
}

TEST (WavetableLfo, ShapesAfterSettling)
{
    // Run each shape at 10 Hz for a second and look at its range and symmetry.
    auto run = [] (int code)
    {
        // A fresh LFO per run starts each shape at the same phase, which lets the two ramps be
        // compared sample by sample.
        WavetableLfo lfo;
        lfo.setSampleRate (44100.0);
        lfo.setRate (10.0f);
        lfo.startBlock();
        std::vector<float> out (44100);

        for (auto& sample : out)
            sample = lfo.tick (code);

        return out;
    };

    const auto sine = run (WavetableLfo::sineCode);
    // Skips the first cycle while the smoother settles. The 100 Hz smoother trims a 10 Hz sine to
    // about 0.995 of its swing, which the 0.01 tolerance allows for.
    const auto [low, high] = std::minmax_element (sine.begin() + 4410, sine.end());
    EXPECT_NEAR (*low, 0.0f, 0.01f);
    EXPECT_NEAR (*high, 1.0f, 0.01f);

    const auto rising = run (WavetableLfo::rampCode);
    const auto falling = run (WavetableLfo::fallingRampCode);

    for (size_t i = 4410; i < rising.size(); i += 97)
        EXPECT_NEAR (rising[i] + falling[i], 1.0f, 1e-5f) << i;

    // Two-step random: one value per half cycle (4410 samples per cycle at 10 Hz).
    const auto random = run (WavetableLfo::randomCode);
    // Each half cycle lasts 2205 samples. Both pairs lie within one half and about 1500 samples
    // past its start, over 20 time constants of the smoother, so the held value has settled.
    EXPECT_NEAR (random[4410 + 1500], random[4410 + 2000], 1e-6f);
    EXPECT_NEAR (random[4410 + 3700], random[4410 + 4200], 1e-6f);
}

//==============================================================================
TEST (PhaserEngine, MatchesStraightforwardComputation)
{
    struct Case
    {
        int stagesL, stagesR, codeL, codeR;
        float feedback, depth;
        bool invertL;
        float laterFeedback, laterDepth; // set after the first block; they ramp
    };

    // The rows go from plain settings to extremes. In the last one the left channel has a single
    // stage, so inversion, which acts on odd-numbered stages, must change nothing there.
    const Case cases[] {
        { 16, 16, 0, 0, 0.0f, 1.0f, false, 0.0f, 1.0f },
        { 7, 32, 1, 3, 0.6f, 0.8f, true, -0.5f, 0.2f },
        { 1, 2, 2, 7, -0.99f, 0.3f, true, 0.99f, 1.0f },
    };

    for (const auto& c : cases)
    {
        constexpr double rate = 48000.0;
        PhaserEngine engine;
        engine.setStages (0, c.stagesL);
        engine.setStages (1, c.stagesR);
        engine.setShape (0, c.codeL);
        engine.setShape (1, c.codeR);
        engine.setFeedback (PhaserEngine::bothChannels, c.feedback);
        engine.setDepth (PhaserEngine::bothChannels, c.depth);
        engine.setInvert (0, c.invertL);
        engine.setRate (PhaserEngine::bothChannels, 3.0f);
        // Preparing after the setters leaves depth and feedback on their targets, which settle()
        // mirrors below.
        engine.prepare (rate);

        ReferenceChannel left (rate, c.codeL), right (rate, c.codeR);

        for (auto* ref : { &left, &right })
        {
            ref->increment = 3.0f / (float) rate * 1024.0f;
            ref->settle (c.depth, c.feedback);
        }

        left.stages = c.stagesL;
        right.stages = c.stagesR;
        left.inverted = c.invertL;

        // Several blocks, so block boundaries are covered too.
        auto buffer = impulse (8192);
        auto input = impulse (8192);

        for (int start = 0; start < 8192; start += 1024)
        {
            // Both sides change at the same sample. The 10 ms ramps take 480 samples here, so they
            // finish inside this block.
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

            // Refers to the memory of buffer from start onward without copying, so the results
            // land in buffer itself.
            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, start, 1024);
            engine.process (block, 1024);

            for (int i = start; i < start + 1024; ++i)
            {
                // The reference advances inside the assertion, which evaluates each argument
                // exactly once.
                ASSERT_EQ (buffer.getSample (0, i), left.process (input.getSample (0, i))) << "left, sample " << i;
                ASSERT_EQ (buffer.getSample (1, i), right.process (input.getSample (1, i))) << "right, sample " << i;
            }
        }
    }
}

TEST (PhaserEngine, DepthZeroIsASignedDelay)
{
    PhaserEngine engine;
    // With a zero coefficient each stage returns its previous input negated: three stages delay by
    // 3 samples and flip the sign, four delay by 4 and keep it.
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

    // Needs no increment of its own, since the default of 1 Hz at 44100 Hz matches the engine's
    // default rate.
    ReferenceChannel reference (44100.0, 0);
    reference.stages = 8;
    reference.settle (1.0f, 0.0f);

    juce::Random random (7);
    const int counts[] { 8, 4, 8 };

    for (int count : counts)
    {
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
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * 4.0f);

        if (block == 10)
            buffer.setSample (0, 100, std::numeric_limits<float>::quiet_NaN());

        if (block == 20)
            buffer.setSample (1, 7, std::numeric_limits<float>::infinity());

        engine.process (buffer, 512);

        // The block that holds the bad sample may contain NaN, but the one after it must be clean,
        // so the bad value may not keep circulating through feedback or stage memories.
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

    engine.setStages (PhaserEngine::bothChannels, 40);
    EXPECT_EQ (engine.getStages (0), PhaserEngine::maxStages);

    // Unlike the other setters here, setInvert ignores the both-channels selector; each channel
    // must be set by its own index.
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
    engine.setTempoSync (0, 120.0f, 4.0f);
    EXPECT_FLOAT_EQ (engine.getLfo (0).getRate(), 2.0f);

    // Sync off re-sends the same free rate: it must apply again.
    engine.setRate (0, 0.7f);
    EXPECT_FLOAT_EQ (engine.getLfo (0).getRate(), 0.7f);

    // Sync on again at the same tempo and division.
    engine.setTempoSync (0, 120.0f, 4.0f);
    EXPECT_FLOAT_EQ (engine.getLfo (0).getRate(), 2.0f);
    // Channel 1 was never addressed and keeps the default 1 Hz.
    EXPECT_FLOAT_EQ (engine.getLfo (1).getRate(), 1.0f);
}

TEST (PhaserEngine, PrepareKeepsLfoPhaseAndClearsStages)
{
    PhaserEngine engine;
    engine.prepare (44100.0);
    // 777 samples move the phase to about 18 entries, so a prepare that reset it to 0 would be
    // noticed.
    auto buffer = impulse (777);
    engine.process (buffer, 777);
    const float phase = engine.getLfo (0).getPhase();

    engine.prepare (44100.0);
    EXPECT_EQ (engine.getLfo (0).getPhase(), phase);

    // With cleared stages and no input, the output is silent.
    buffer.clear();
    engine.process (buffer, 64);
    // Exact zero is a fair demand: with empty memories and silent input the stages give 0 whatever
    // their coefficients.
    EXPECT_EQ (buffer.getMagnitude (0, 64), 0.0f);
}
