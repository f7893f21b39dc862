#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** The look of the library's rounded panels: public fields that the owner
        sets directly (and then repaints), and the paint that uses them. */
    struct RoundedPanelStyle
    {
        /** Corner size of the rounded shapes, in pixels. */
        int cornerSize = 3;
        juce::Colour fillColour { 0xff1f2020 };
        /** Drawn last, over the panel's outer edge. */
        juce::Colour outlineColour { 0xff000000 };
        /** Drawn first, one pixel taller, so it shows as a rim under the bottom edge. */
        juce::Colour lowerEdgeColour { 0xff1f2122 };

        /** Paints the panel into a component of the given size. */
        void paintPanel (juce::Graphics&, int width, int height) const;
    };
}
