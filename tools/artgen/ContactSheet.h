#pragma once

#include "Artwork.h"

/** One picture that shows the window as it will look: the background with
    every knob at its first, middle and last frame and every button in both
    states at its place, the window at half size, a corner at twice the size,
    and every icon. */
juce::Image drawContactSheet (const Artwork& art, const Fonts& fonts);
