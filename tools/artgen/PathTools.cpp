/*
 * Turns simple geometry into juce::Path outlines. addArc extends a path the caller is building,
 * while the other functions return a new path and leave their inputs unchanged. A sineLine has no
 * thickness of its own and goes through stroked to become a shape that can be filled.
 */
#include "PathTools.h"

namespace paths
{
    void addArc (juce::Path& path, juce::Point<float> centre, float radiusX, float radiusY, float fromAngle, float toAngle, bool startNewSubPath)
    {
        const auto pointAt = [&] (float angle) {
            return juce::Point<float> (centre.x + radiusX * std::sin (angle), centre.y - radiusY * std::cos (angle));
        };

        // The tangent of the arc at an angle, for a unit step of the angle.
        const auto tangentAt = [&] (float angle) {
            return juce::Point<float> (radiusX * std::cos (angle), radiusY * std::sin (angle));
        };

        if (startNewSubPath)
            path.startNewSubPath (pointAt (fromAngle));
        else
            path.lineTo (pointAt (fromAngle));

        const auto sweep = toAngle - fromAngle;
        // The small allowance keeps float rounding from adding a segment when the sweep is a whole
        // number of quarter turns: a half turn gives 2 curves. A zero sweep still gives 1.
        const auto segments = juce::jmax (1, (int) std::ceil (std::abs (sweep) / juce::MathConstants<float>::halfPi - 1.0e-4f));
        const auto step = sweep / (float) segments;

        // The usual cubic approximation of a circular arc, stretched to the ellipse.
        const auto handle = 4.0f / 3.0f * std::tan (step / 4.0f);

        for (int i = 0; i < segments; ++i)
        {
            const auto a0 = fromAngle + step * (float) i;
            const auto a1 = a0 + step;
            path.cubicTo (pointAt (a0) + tangentAt (a0) * handle,
                          pointAt (a1) - tangentAt (a1) * handle,
                          pointAt (a1));
        }
    }

    juce::Path polygon (std::initializer_list<juce::Point<float>> points)
    {
        juce::Path path;

        for (auto& point : points)
        {
            // Compares addresses, not values, so a later point equal to the first still adds a
            // line. The loop variable has to remain a reference for this.
            if (&point == points.begin())
                path.startNewSubPath (point);
            else
                path.lineTo (point);
        }

        path.closeSubPath();
        return path;
    }

    juce::Path stroked (const juce::Path& centreLine, float width)
    {
        juce::Path outline;
        juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (outline, centreLine);
        return outline;
    }

    juce::Path sineLine (juce::Point<float> start, float length, float amplitude, float periods, int pointsPerPeriod)
    {
        juce::Path line;
        // The logo's 1.13 periods at 24 points each give 27 straight pieces, and the inclusive
        // loop below places 28 points.
        const auto points = juce::jmax (2, juce::roundToInt (periods * (float) pointsPerPeriod));

        for (int i = 0; i <= points; ++i)
        {
            const auto t = (float) i / (float) points;
            // The sine is subtracted because y grows downwards, so a positive amplitude rises
            // first.
            const juce::Point<float> point (start.x + t * length,
                                            start.y - amplitude * std::sin (juce::MathConstants<float>::twoPi * periods * t));

            if (i == 0)
                line.startNewSubPath (point);
            else
                line.lineTo (point);
        }

        return line;
    }

    juce::Path text (const juce::Font& font, const juce::String& text)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font, text, 0.0f, 0.0f);

        juce::Path outline;
        glyphs.createPath (outline);
        return outline;
    }

    juce::Path placed (const juce::Path& glyph, float gridSize, juce::Rectangle<float> area)
    {
        // The smaller ratio keeps the glyph undistorted and inside the area, centred along the
        // longer side. A grid of 24 in an area of 48 x 60 at the origin gives scale 2 and offset
        // (0, 6).
        const auto scale = juce::jmin (area.getWidth(), area.getHeight()) / gridSize;
        const auto offset = area.getCentre() - juce::Point<float> (gridSize, gridSize) * (scale * 0.5f);

        auto result = glyph;
        result.applyTransform (juce::AffineTransform::scale (scale).translated (offset));
        return result;
    }
}
