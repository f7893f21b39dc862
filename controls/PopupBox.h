#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** Paints the light rounded box that popups show over a window (in this
        product the notification popup and the about panel): filled in the
        bubble background colour and outlined one pixel wide in the bubble
        outline colour that the owner finds through its look-and-feel, with
        corners of 9 pixels. */
    void paintPopupBox (juce::Graphics&, const juce::Component& owner, juce::Rectangle<float> area);
}
