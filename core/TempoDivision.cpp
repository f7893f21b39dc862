/*
 * Turns a rate value into a row of the tempo table, then into that row's name or multiplier.
 */
#include "TempoDivision.h"

namespace
{
    struct Division
    {
        const char* name;
        float multiplier;
    };

    // Multipliers count cycles per bar, and a triplet runs 1.5 times as fast as its plain note:
    // 1/4 is 4, 1/4T is 6.
    constexpr Division divisions[TempoDivision::numDivisions] {
        { "4 BARS", 0.25f },
        { "3 BARS", 0.33333331f },
        { "2 BARS", 0.5f },
        { "1 BAR", 1.0f },
        { "1/2", 2.0f },
        { "1/2T", 3.0f },
        { "1/4", 4.0f },
        { "1/4T", 6.0f },
        { "1/8", 8.0f },
        { "1/8T", 12.0f },
        { "1/16", 16.0f },
        { "1/16T", 24.0f },
        { "1/32", 32.0f },
        { "1/32T", 48.0f },
    };

    bool isInTable (int index) noexcept { return index >= 0 && index < TempoDivision::numDivisions; }
}

int TempoDivision::getIndex (float rateValue) noexcept
{
    // Spreads 0..1 over rows 0 to 13: 0.5 gives 6.5, so row 6, 1/4.
    const float row = rateValue * 13.0f;
    // Anything that is not a number, or too large for an int, lies outside the table.
    return (row > -1.0f && row < (float) numDivisions) ? (int) row : -1;
}

float TempoDivision::getMultiplier (float rateValue) noexcept
{
    const int index = getIndex (rateValue);
    // Outside the table the multiplier is that of 1 BAR, while getName() gives an empty text.
    return isInTable (index) ? divisions[index].multiplier : 1.0f;
}

juce::String TempoDivision::getName (float rateValue)
{
    const int index = getIndex (rateValue);
    return isInTable (index) ? juce::String (divisions[index].name) : juce::String();
}
