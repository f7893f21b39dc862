#include <core/dsp/WavetableLfo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

TEST (WavetableLfo, RateIncrementAndWrap)
{
    WavetableLfo lfo;
    lfo.setSampleRate (44100.0);
    lfo.startBlock();

    for (int i = 0; i < 100; ++i)
        lfo.tick (WavetableLfo::sineCode);

    EXPECT_NEAR (lfo.getPhase(), 100.0f * 1024.0f / 44100.0f, 1e-3f);

    lfo.setRate (0.0f);
    EXPECT_EQ (lfo.getRate(), WavetableLfo::minimumRate);
    lfo.setRate (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (lfo.getRate(), WavetableLfo::minimumRate);

    // A huge rate still keeps the table index in range.
    lfo.setRate (3.0e38f);
    lfo.startBlock();

    for (int i = 0; i < 4; ++i)
    {
        const float out = lfo.tick (WavetableLfo::sineCode);
        EXPECT_TRUE (out >= 0.0f && out <= 1.0f);
        EXPECT_TRUE (std::isfinite (lfo.getPhase()));
    }
}

TEST (WavetableLfo, ThePhaseStaysFiniteAtAnyRateAndTempo)
{
    // At the lowest sample rate a prepared processor allows, the largest rates
    // and tempos would make an infinite step.
    struct Case
    {
        double sampleRate;
        float hz, bpm;
    };

    constexpr float huge = std::numeric_limits<float>::max();
    const Case cases[] {
        { 1.0, huge, 0.0f },
        { 1.0, 0.0f, huge },
        { 1.0, 0.0f, std::numeric_limits<float>::infinity() },
        { 44100.0, huge, 0.0f },
    };

    for (const auto& c : cases)
    {
        WavetableLfo lfo;
        lfo.setSampleRate (c.sampleRate);

        if (c.bpm > 0.0f)
            lfo.setTempoSync (c.bpm, 16.0f);
        else
            lfo.setRate (c.hz);

        lfo.startBlock();

        for (int i = 0; i < 4; ++i)
        {
            const float out = lfo.tick (WavetableLfo::sineCode);
            ASSERT_TRUE (std::isfinite (lfo.getPhase())) << c.sampleRate << " Hz, tick " << i;
            EXPECT_TRUE (out >= 0.0f && out <= 1.0f) << c.sampleRate << " Hz, tick " << i;
        }
    }
}

TEST (WavetableLfo, TempoSyncChangeChecks)
{
    // No tempo counts as given before the first: any pair applies.
    WavetableLfo fresh;
    fresh.setTempoSync (120.123f, 1.0f);
    EXPECT_FLOAT_EQ (fresh.getRate(), 120.123f / 240.0f);

    WavetableLfo lfo;
    lfo.setTempoSync (120.0f, 4.0f);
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
    EXPECT_EQ (lfo.getPhaseOffset(), 255);
    lfo.startBlock();
    EXPECT_EQ (lfo.getPhase(), 255.0f);

    lfo.tick (WavetableLfo::sineCode);
    lfo.resetPhase();
    lfo.startBlock();
    EXPECT_EQ (lfo.getPhase(), 255.0f);
}

TEST (WavetableLfo, ShapesAfterSettling)
{
    // Run each shape at 10 Hz for a second and look at its range and symmetry.
    auto run = [] (int code) {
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
    const auto [low, high] = std::minmax_element (sine.begin() + 4410, sine.end());
    EXPECT_NEAR (*low, 0.0f, 0.01f);
    EXPECT_NEAR (*high, 1.0f, 0.01f);

    const auto rising = run (WavetableLfo::rampCode);
    const auto falling = run (WavetableLfo::fallingRampCode);

    for (size_t i = 4410; i < rising.size(); i += 97)
        EXPECT_NEAR (rising[i] + falling[i], 1.0f, 1e-5f) << i;

    // Two-step random: one value per half cycle (4410 samples per cycle at 10 Hz).
    const auto random = run (WavetableLfo::randomCode);
    EXPECT_NEAR (random[4410 + 1500], random[4410 + 2000], 1e-6f);
    EXPECT_NEAR (random[4410 + 3700], random[4410 + 4200], 1e-6f);
}
