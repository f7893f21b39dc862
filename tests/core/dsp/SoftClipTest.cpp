/*
 * Compares softClip with a table of known results to within 5e-7, then checks at 3 and 10, in both
 * signs, that the output stays strictly between -1 and 1.
 */
#include <core/dsp/SoftClip.h>

#include <gtest/gtest.h>

#include <utility>

TEST (SoftClip, KnownValuesAndBound)
{
    const std::pair<float, float> cases[] {
        { 0.0f, 0.0f },
        { 0.1f, 0.0975680f },
        { 0.5f, 0.4629299f },
        { 1.0f, 0.7610401f },
        { 2.0f, 0.9648796f },
        { -1.0f, -0.7610401f },
    };

    for (auto [input, expected] : cases)
        EXPECT_NEAR (softClip (input), expected, 5e-7f) << input;

    // Below 1 for any input the float can tell from 1.
    for (float s : { 3.0f, 10.0f })
    {
        EXPECT_LT (softClip (s), 1.0f);
        EXPECT_GT (softClip (-s), -1.0f);
    }
}
