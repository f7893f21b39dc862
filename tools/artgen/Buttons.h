#pragma once

#include "Fonts.h"

#include <map>

/** The button pictures: for each button a normal image and a down image that
    shows it lit, switched on. */
namespace buttons
{
    struct Pair
    {
        juce::Image normal;
        juce::Image down;
    };

    /** Every pair, by the button's name (the file stem before _normal/_down). */
    std::map<juce::String, Pair> drawAll (const Fonts& fonts);
}
