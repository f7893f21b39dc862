#pragma once

#include "Fonts.h"

/** The 700 x 340 panel art behind every control: the top bar, the two rows of
    channel controls, the page selector and the mix section. */
juce::Image drawBackground (const Fonts& fonts);
