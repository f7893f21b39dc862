/*
 * Checks the lookup from a value in 0..1 to a note division's name and multiplier; outside that
 * range, and for NaN, the name is empty and the multiplier 1.
 */
#include <core/TempoDivision.h>

#include <gtest/gtest.h>

#include <limits>

TEST (TempoDivision, Rows)
{
    struct Case
    {
        float value;
        const char* name;
        // Cycles per 4/4 bar: "4 BARS" is 0.25 and "1/4" is 4.
        float multiplier;
    };

    const Case cases[] {
        { 0.0f, "4 BARS", 0.25f },
        { 1.0f / 13.0f, "3 BARS", 0.33333331f },
        { 0.5f, "1/4", 4.0f },
        { 0.999f, "1/32", 32.0f },
        { 1.0f, "1/32T", 48.0f }, // only 1.0 reaches the last row
        { -0.5f, "", 1.0f },
        { 1.5f, "", 1.0f },
        { std::numeric_limits<float>::quiet_NaN(), "", 1.0f },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (TempoDivision::getName (c.value), c.name) << c.value;
        EXPECT_EQ (TempoDivision::getMultiplier (c.value), c.multiplier) << c.value;
    }
}
