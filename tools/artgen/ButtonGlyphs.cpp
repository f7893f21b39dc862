/*
 * Builds the button symbols as lists of paths, in a small coordinate space where the shapes sit
 * round x = 12. Solid shapes come from polygons and rounded rectangles, line work from the arc and
 * line helpers passed through paths::stroked. Holes are not drawn in a second colour: the inner
 * shape is added to the same path, which evenOdd() then switches to even-odd filling.
 */
#include "ButtonGlyphs.h"

#include "PathTools.h"

#include <utility>

namespace glyphs
{
    namespace
    {
        constexpr auto pi = juce::MathConstants<float>::pi;

        // Under this rule an area covered twice is left empty, so a shape added inside another
        // becomes a hole. Cut-outs must not overlap each other, or the shared part would fill
        // again.
        juce::Path evenOdd (juce::Path path)
        {
            path.setUsingNonZeroWinding (false);
            return path;
        }

        juce::Path line (juce::Point<float> from, juce::Point<float> to)
        {
            juce::Path path;
            path.startNewSubPath (from);
            path.lineTo (to);
            return path;
        }

        juce::Path arc (juce::Point<float> centre, float radius, float from, float to)
        {
            juce::Path path;
            paths::addArc (path, centre, radius, radius, from, to, true);
            return path;
        }

        // An arrow head at the end of a clockwise arc, its tip a little further on.
        juce::Path arrowHeadOnCircle (juce::Point<float> centre, float radius, float angle, float size)
        {
            // Angles grow clockwise, so adding to the angle moves the tip onward. At radius 6.6,
            // 0.5 radians is 3.3 units along the circle. The base sits 0.08 back, so that it
            // overlaps the end of the arc and leaves no seam.
            const auto tip = centre.getPointOnCircumference (radius, angle + 0.5f);
            const auto back = centre.getPointOnCircumference (radius, angle - 0.08f);
            // Dividing by the radius gives a unit vector pointing away from the centre, so size is
            // half the width of the head's base: 3.3 makes it 6.6 wide.
            const auto outward = (back - centre) / radius * size;
            return paths::polygon ({ tip, back + outward, back - outward }).createPathWithRoundedCorners (0.6f);
        }
    }

    Glyph arrowUp()
    {
        return { paths::polygon ({ { 12.0f, 6.5f }, { 19.0f, 16.5f }, { 5.0f, 16.5f } }).createPathWithRoundedCorners (1.6f) };
    }

    Glyph arrowDown()
    {
        // The up arrow mirrored about y = 12: its tip at 6.5 becomes 17.5, its base at 16.5
        // becomes 7.5.
        return { paths::polygon ({ { 5.0f, 7.5f }, { 19.0f, 7.5f }, { 12.0f, 17.5f } }).createPathWithRoundedCorners (1.6f) };
    }

    Glyph save()
    {
        // A disk: a square with one cut corner, a shutter and a label.
        auto disk = paths::polygon ({ { 4.0f, 4.0f }, { 16.5f, 4.0f }, { 20.0f, 7.5f }, { 20.0f, 20.0f }, { 4.0f, 20.0f } })
                        .createPathWithRoundedCorners (1.8f);
        // The shutter ends at y = 10.2 and the label starts at 12.8, so the two cut-outs stay
        // apart.
        disk.addRoundedRectangle (7.5f, 6.2f, 7.5f, 4.0f, 0.8f);
        disk.addRoundedRectangle (7.0f, 12.8f, 10.0f, 5.2f, 0.8f);
        return { evenOdd (disk) };
    }

    Glyph trash()
    {
        // A bin: a lid with a handle over a tapered body with three slots.
        juce::Path lid;
        lid.addRoundedRectangle (4.5f, 5.5f, 15.0f, 2.2f, 1.0f);
        // The handle reaches down to y = 6.2, into the lid that starts at 5.5. The lid therefore
        // keeps the default non-zero winding; even-odd would cut a gap where they overlap.
        lid.addRoundedRectangle (9.5f, 3.6f, 5.0f, 2.6f, 1.0f);

        auto body = paths::polygon ({ { 6.0f, 9.0f }, { 18.0f, 9.0f }, { 16.9f, 20.5f }, { 7.1f, 20.5f } })
                        .createPathWithRoundedCorners (1.4f);

        // The slots start at x = 8.9, 11.4 and 13.9; the last ends at 15.1, which centres the
        // group on 12.
        for (int slot = 0; slot < 3; ++slot)
            body.addRoundedRectangle (8.9f + 2.5f * (float) slot, 11.2f, 1.2f, 7.2f, 0.6f);

        return { lid, evenOdd (body) };
    }

    Glyph dice()
    {
        // A die showing five, turned a little as if just thrown.
        juce::Path die;
        die.addRoundedRectangle (4.5f, 4.5f, 15.0f, 15.0f, 3.6f);

        for (auto pip : { juce::Point<float> (8.6f, 8.6f), { 15.4f, 8.6f }, { 12.0f, 12.0f }, { 8.6f, 15.4f }, { 15.4f, 15.4f } })
            die.addEllipse (juce::Rectangle<float> (3.0f, 3.0f).withCentre (pip));

        // Turned only after the pips are added, so they keep their places on the face; 0.2 radians
        // is about 11 degrees.
        die.applyTransform (juce::AffineTransform::rotation (0.2f, 12.0f, 12.0f));
        return { evenOdd (die) };
    }

    Glyph bell()
    {
        juce::Path shape;
        shape.startNewSubPath (6.6f, 16.0f);
        shape.lineTo (6.6f, 11.6f);
        shape.cubicTo (6.6f, 8.1f, 8.8f, 5.6f, 12.0f, 5.6f);
        shape.cubicTo (15.2f, 5.6f, 17.4f, 8.1f, 17.4f, 11.6f);
        shape.lineTo (17.4f, 16.0f);
        shape.lineTo (19.3f, 17.9f);
        shape.lineTo (4.7f, 17.9f);
        shape.closeSubPath();

        juce::Path knob;
        knob.addEllipse (10.6f, 3.4f, 2.8f, 2.8f);

        // Runs from three o'clock through the bottom to nine o'clock; closing it draws the flat
        // top edge, one unit below the bell's rim at 17.9.
        auto clapper = arc ({ 12.0f, 18.9f }, 2.3f, pi * 0.5f, pi * 1.5f);
        clapper.closeSubPath();

        return { shape, knob, clapper };
    }

    Glyph gear()
    {
        // Eight flat teeth round a hub with a hole.
        juce::Path wheel;
        const juce::Point<float> centre { 12.0f, 12.0f };
        constexpr int teeth = 8;
        constexpr float outer = 9.6f, inner = 7.0f;
        auto first = true;

        for (int tooth = 0; tooth < teeth; ++tooth)
        {
            const auto angle = juce::MathConstants<float>::twoPi * (float) tooth / (float) teeth;

            // Four corners per tooth: up from the inner radius, across the flat top, and down
            // again. Teeth are about 0.785 radians apart, so offsets must stay under half of that,
            // 0.39, or neighbours would cross. At 0.30 a valley of about 0.185 is left between
            // them.
            for (auto [radius, offset] : { std::pair (inner, -0.30f), std::pair (outer, -0.17f), std::pair (outer, 0.17f), std::pair (inner, 0.30f) })
            {
                const auto point = centre.getPointOnCircumference (radius, angle + offset);

                // Only the very first of the 32 points starts the sub-path; the others continue
                // it, so the wheel is a single outline.
                if (std::exchange (first, false))
                    wheel.startNewSubPath (point);
                else
                    wheel.lineTo (point);
            }
        }

        wheel.closeSubPath();
        // Rounded before the hub hole is added, so this works on the teeth alone.
        wheel = wheel.createPathWithRoundedCorners (0.7f);
        wheel.addEllipse (juce::Rectangle<float> (6.4f, 6.4f).withCentre (centre));
        return { evenOdd (wheel) };
    }

    Glyph power()
    {
        // A ring open at the top with a bar standing in the gap.
        return { paths::stroked (arc ({ 12.0f, 12.8f }, 6.8f, 0.62f, juce::MathConstants<float>::twoPi - 0.62f), 2.3f),
                 paths::stroked (line ({ 12.0f, 4.2f }, { 12.0f, 11.4f }), 2.3f) };
    }

    Glyph invert()
    {
        // The sign for an inverted polarity: a circle struck through.
        juce::Path circle;
        circle.addEllipse (5.5f, 5.5f, 13.0f, 13.0f);

        // The stroke passes through the circle's centre and runs about 3 units past its edge at
        // both ends.
        return { paths::stroked (circle, 2.1f), paths::stroked (line ({ 5.2f, 18.8f }, { 18.8f, 5.2f }), 2.1f) };
    }

    Glyph sync()
    {
        // Two arrows chasing each other round a circle, over the top and under
        // the bottom.
        const juce::Point<float> centre { 12.0f, 12.0f };
        constexpr float radius = 6.6f, sweep = 0.68f * pi;
        Glyph symbol;

        // The starts lie half a turn apart, so the second arrow is the first turned by 180
        // degrees. Each arc covers 0.68 pi, leaving 0.32 pi, about 1 radian, before the next; the
        // head's tip takes 0.5 of that and the rest stays open.
        for (auto start : { -0.38f * pi, 0.62f * pi })
        {
            symbol.push_back (paths::stroked (arc (centre, radius, start, start + sweep), 2.0f));
            symbol.push_back (arrowHeadOnCircle (centre, radius, start + sweep, 3.3f));
        }

        return symbol;
    }

    Glyph chain()
    {
        // Two links of a chain, hooked into each other on a slant.
        const auto slant = juce::AffineTransform::rotation (-0.6f, 12.0f, 12.0f);
        Glyph links;

        // The links span 2.5 to 14 and 10 to 21.5, so they share 4 units centred on x = 12, the
        // point they are turned about. The corner radius of 3 is half their height, which makes
        // the ends half circles.
        for (auto left : { 2.5f, 10.0f })
        {
            juce::Path link;
            link.addRoundedRectangle (left, 9.0f, 11.5f, 6.0f, 3.0f);
            link.applyTransform (slant);
            links.push_back (paths::stroked (link, 2.0f));
        }

        return links;
    }
}
