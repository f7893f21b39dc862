/*
 * Checks the ramp's steps, its exact landing and when setTarget starts it anew. A fresh ramp
 * stands at 0.01, and the expected values build on that.
 */
#include <core/dsp/LinearRamp.h>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST (LinearRamp, RampsOnlyOnChangeAndLandsExactly)
{
    struct Case
    {
        int length;
        float target;
        std::vector<float> expected;
    };

    // With length 4 and target 1.01 each step is (1.01 - 0.01) / 4 = 0.25; after landing the value
    // holds.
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
    // One of ten steps is used up here; a restart would put the count back to 10.
    const int before = ramp.countdown;
    ramp.setTarget (1.0f);
    EXPECT_EQ (ramp.countdown, before);

    // NaN is unequal to every number, so the new target must be taken and the full length counted
    // again.
    ramp.target = std::numeric_limits<float>::quiet_NaN();
    ramp.setTarget (0.5f);
    EXPECT_EQ (ramp.target, 0.5f);
    EXPECT_EQ (ramp.countdown, 10);
}
