#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The product's vector logo, drawn in black in its picture, made anew in the
    colour it is shown in: the window's top bar, the about panel and the links
    menu each show one. */
std::unique_ptr<juce::Drawable> makeProductLogo (juce::Colour colour);
