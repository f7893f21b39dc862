#pragma once

#include <juce_graphics/juce_graphics.h>

/** Path building blocks for the glyphs. Angles follow JUCE: 0 points up and
    angles grow clockwise. */
namespace paths
{
    /** Appends an elliptical arc as cubic curves of at most a quarter turn each,
        so that written out as SVG it stays a few smooth segments. The arc either
        starts a new sub-path or is joined to the current point by a line. */
    void addArc (juce::Path& path, juce::Point<float> centre, float radiusX, float radiusY, float fromAngle, float toAngle, bool startNewSubPath);

    /** A closed polygon through the points. */
    juce::Path polygon (std::initializer_list<juce::Point<float>> points);

    /** The outline of a centre line stroked with round ends and joins. */
    juce::Path stroked (const juce::Path& centreLine, float width);

    /** A centre line that follows one or more periods of a sine wave. */
    juce::Path sineLine (juce::Point<float> start, float length, float amplitude, float periods, int pointsPerPeriod);

    /** The outline of a line of text set in the font, its baseline at y = 0. */
    juce::Path text (const juce::Font& font, const juce::String& text);

    /** Maps a glyph drawn on a square grid of the given size into the area. */
    juce::Path placed (const juce::Path& glyph, float gridSize, juce::Rectangle<float> area);
}
