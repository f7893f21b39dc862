#pragma once

#include <juce_core/juce_core.h>

/** The 14 tempo divisions that a synced Rate value chooses from, "4 BARS" to
    "1/32T". A multiplier counts LFO cycles per bar of four quarter notes, so a
    synced LFO runs at bpm / 240 * multiplier Hz.
*/
struct TempoDivision
{
    static constexpr int numDivisions = 14;

    /** The row that a normalised Rate value selects: int (v * 13). */
    static int getIndex (float rateValue) noexcept;

    /** The row's multiplier; 1 outside the table. */
    static float getMultiplier (float rateValue) noexcept;

    /** The row's name; empty outside the table. */
    static juce::String getName (float rateValue);
};
