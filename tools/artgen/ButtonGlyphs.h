#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The pictograms on the buttons, drawn on a 24 x 24 grid. A pictogram is a
    list of filled parts that may overlap; each part keeps its own fill rule, so
    a part can have holes. */
namespace glyphs
{
    inline constexpr float grid = 24.0f;

    using Glyph = std::vector<juce::Path>;

    Glyph arrowUp();
    Glyph arrowDown();
    Glyph save();
    Glyph trash();
    Glyph dice();
    Glyph bell();
    Glyph gear();
    Glyph power();
    Glyph invert();
    Glyph sync();
    Glyph chain();
}
