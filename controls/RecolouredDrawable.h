#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orrel
{
    /** A drawable made from SVG data drawn in black, with its black replaced by
        the colour it is shown in; null when the data does not decode. */
    std::unique_ptr<juce::Drawable> makeRecolouredDrawable (const void* svgData, size_t numBytes, juce::Colour colour);

    /** The same from SVG text. */
    std::unique_ptr<juce::Drawable> makeRecolouredDrawable (const juce::String& svg, juce::Colour colour);
}
