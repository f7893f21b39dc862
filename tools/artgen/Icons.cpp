/*
 * Builds each icon from fixed coordinates as one or more paths and returns it with its file stem
 * and canvas size. Small shape helpers make the pieces, and holes come from adding an inner
 * outline to an outer one and passing the result through evenOdd. Parts that overlap but must both
 * stay solid are kept as separate paths, because in one even-odd path their overlap would become a
 * hole. all() collects the icons, while padlockPicture() paints the same padlock outlines in
 * colour on a bitmap. The functions share no mutable state, so they can be called in any order.
 */
#include "Icons.h"

#include "PathTools.h"

namespace icons
{
    namespace
    {
        constexpr auto pi = juce::MathConstants<float>::pi;
        constexpr auto halfPi = juce::MathConstants<float>::halfPi;

        // JUCE paths fill by non-zero winding by default, where a hole depends on the direction
        // its outline runs in. Under even-odd only the nesting depth counts: one outline is solid,
        // two make a hole, three are solid again.
        juce::Path evenOdd (juce::Path path)
        {
            path.setUsingNonZeroWinding (false);
            return path;
        }

        juce::Path circle (juce::Point<float> centre, float radius)
        {
            juce::Path path;
            path.addEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
            return path;
        }

        juce::Path ellipse (juce::Point<float> centre, float radiusX, float radiusY)
        {
            juce::Path path;
            path.addEllipse (juce::Rectangle<float> (radiusX * 2.0f, radiusY * 2.0f).withCentre (centre));
            return path;
        }

        juce::Path roundedBox (float x, float y, float w, float h, float corner)
        {
            juce::Path path;
            path.addRoundedRectangle (x, y, w, h, corner);
            return path;
        }

        // A thick U turned upside down: two legs joined by a half ring over the
        // top. The right leg ends at rightLegBottom, the left at leftLegBottom.
        juce::Path shackle (juce::Point<float> centre, float outer, float inner, float leftLegBottom, float rightLegBottom)
        {
            // Traced clockwise along the outside and back along the inside. addArc joins itself to
            // the current point with a line, and those lines draw the left outer leg and the right
            // inner leg. With the padlock's radii of 152 and 96 around x = 224, the left leg spans
            // x = 72 to 128 and the right one 320 to 376.
            juce::Path path;
            path.startNewSubPath (centre.x - outer, leftLegBottom);
            paths::addArc (path, centre, outer, outer, -halfPi, halfPi, false);
            path.lineTo (centre.x + outer, rightLegBottom);
            path.lineTo (centre.x + inner, rightLegBottom);
            paths::addArc (path, centre, inner, inner, halfPi, -halfPi, false);
            path.lineTo (centre.x - inner, leftLegBottom);
            path.closeSubPath();
            return path;
        }

        // The body's top edge is at y = 224, so legs ending at 244 are hidden 20 units deep in it,
        // and the open right leg ending at 190 leaves a gap of 34. Moving the body means moving
        // these numbers too.
        juce::Path padlockShackle (bool closed)
        {
            // Closed, both legs reach into the body; open, the shackle is lifted and
            // its right leg stands free above the body.
            return closed ? shackle ({ 224.0f, 200.0f }, 152.0f, 96.0f, 244.0f, 244.0f)
                          : shackle ({ 224.0f, 160.0f }, 152.0f, 96.0f, 244.0f, 190.0f);
        }

        juce::Path padlockBody()
        {
            return roundedBox (24.0f, 224.0f, 400.0f, 272.0f, 56.0f);
        }

        juce::Path padlockKeyhole()
        {
            // A round hole with a slot below it, as one outline.
            const juce::Point<float> centre { 224.0f, 334.0f };
            constexpr float radius = 44.0f, slot = 18.0f, slotBottom = 428.0f;
            // The angle at which the circle is exactly slot units to the side of its centre, so
            // the arc ends right above the slot's edges. slot is half the slot's width: asin (18 /
            // 44) is about 0.42, which puts the meeting points at x = 206 and 242, y about 374.
            const auto meet = pi - std::asin (slot / radius);

            juce::Path hole;
            // Going from meet down to -meet runs anticlockwise over the top, from the slot's right
            // edge to its left edge. The slot's left side therefore has to be drawn first, and
            // closing the path draws its right side.
            paths::addArc (hole, centre, radius, radius, meet, -meet, true);
            hole.lineTo (centre.x - slot, slotBottom);
            hole.lineTo (centre.x + slot, slotBottom);
            hole.closeSubPath();
            return hole.createPathWithRoundedCorners (6.0f);
        }

        VectorIcon discord()
        {
            // A chat bubble with two eyes.
            auto bubble = roundedBox (40.0f, 96.0f, 432.0f, 288.0f, 124.0f);
            bubble.addPath (ellipse ({ 184.0f, 236.0f }, 40.0f, 48.0f));
            bubble.addPath (ellipse ({ 328.0f, 236.0f }, 40.0f, 48.0f));

            // The tail reaches above the bubble's lower edge at y = 384, so it is a path of its
            // own; inside the even-odd bubble the shared area would be cut out.
            const auto tail = paths::polygon ({ { 112.0f, 330.0f }, { 224.0f, 370.0f }, { 88.0f, 452.0f } })
                                  .createPathWithRoundedCorners (18.0f);

            return { "link_discord", 512.0f, 512.0f, { evenOdd (bubble), tail } };
        }

        VectorIcon instagram()
        {
            // A camera: a rounded square frame, a round lens and a viewfinder dot.
            auto camera = roundedBox (48.0f, 48.0f, 416.0f, 416.0f, 124.0f);
            // Each outline flips the fill of what lies inside it: the two boxes leave a frame 52
            // thick, the two circles a lens ring 44 thick. The dot sits inside the inner box but
            // clear of the lens, so it is the third outline there and comes out solid.
            camera.addPath (roundedBox (100.0f, 100.0f, 312.0f, 312.0f, 78.0f));
            camera.addPath (circle ({ 256.0f, 256.0f }, 96.0f));
            camera.addPath (circle ({ 256.0f, 256.0f }, 52.0f));
            camera.addPath (circle ({ 352.0f, 160.0f }, 26.0f));
            return { "link_instagram", 512.0f, 512.0f, { evenOdd (camera) } };
        }

        VectorIcon bluesky()
        {
            // A butterfly: four wings of overlapping ellipses.
            juce::Path wings;
            const auto wing = [&wings] (juce::Point<float> centre, float rx, float ry, float angle) {
                auto shape = ellipse (centre, rx, ry);
                shape.applyTransform (juce::AffineTransform::rotation (angle, centre.x, centre.y));
                wings.addPath (shape);
            };

            // Positive angles turn clockwise, so the left and right wings of a pair take opposite
            // signs to mirror each other about x = 256. The outer ends of the upper pair tilt up,
            // those of the lower pair down.
            wing ({ 160.0f, 196.0f }, 124.0f, 92.0f, 0.55f);
            wing ({ 352.0f, 196.0f }, 124.0f, 92.0f, -0.55f);
            wing ({ 188.0f, 344.0f }, 84.0f, 64.0f, -0.6f);
            wing ({ 324.0f, 344.0f }, 84.0f, 64.0f, 0.6f);
            return { "link_bluesky", 512.0f, 512.0f, { wings } };
        }

        VectorIcon facebook()
        {
            // A rounded square with a lower-case f cut out of it.
            auto mark = roundedBox (48.0f, 48.0f, 416.0f, 416.0f, 96.0f);

            // Both arcs of the hook share this centre. Their radii of 96 and 40 make the hook 56
            // thick, the same as the stem between x = 244 and 300; a change to one radius has to
            // be matched by the straight lines that meet the arc.
            const juce::Point<float> hook { 340.0f, 204.0f };
            juce::Path letter;
            letter.startNewSubPath (244.0f, 408.0f);
            letter.lineTo (244.0f, 292.0f);
            letter.lineTo (196.0f, 292.0f);
            letter.lineTo (196.0f, 236.0f);
            letter.lineTo (244.0f, 236.0f);
            letter.lineTo (244.0f, 204.0f);
            paths::addArc (letter, hook, 96.0f, 96.0f, -halfPi, 0.0f, false);
            letter.lineTo (372.0f, 108.0f);
            letter.lineTo (372.0f, 164.0f);
            letter.lineTo (340.0f, 164.0f);
            // The inner arc runs backwards, from the top to the left, because the outline is now
            // returning towards the stem. It ends at (300, 204), on the stem's right edge.
            paths::addArc (letter, hook, 40.0f, 40.0f, 0.0f, -halfPi, false);
            letter.lineTo (300.0f, 236.0f);
            letter.lineTo (360.0f, 236.0f);
            letter.lineTo (360.0f, 292.0f);
            letter.lineTo (300.0f, 292.0f);
            letter.lineTo (300.0f, 408.0f);
            letter.closeSubPath();

            mark.addPath (letter.createPathWithRoundedCorners (6.0f));
            return { "link_facebook", 512.0f, 512.0f, { evenOdd (mark) } };
        }

        VectorIcon youtube()
        {
            // A wide rounded screen with a play triangle cut out of it.
            auto screen = roundedBox (24.0f, 104.0f, 464.0f, 304.0f, 92.0f);
            screen.addPath (paths::polygon ({ { 212.0f, 184.0f }, { 340.0f, 256.0f }, { 212.0f, 328.0f } })
                                .createPathWithRoundedCorners (14.0f));
            return { "link_youtube", 512.0f, 512.0f, { evenOdd (screen) } };
        }

        VectorIcon download()
        {
            // An arrow pointing down into a tray; the tray's top edge dips
            // round the arrow's head, and two dots sit in its lower right.
            const auto arrow = paths::polygon ({ { 216.0f, 24.0f },
                                                 { 296.0f, 24.0f },
                                                 { 296.0f, 216.0f },
                                                 { 392.0f, 216.0f },
                                                 { 256.0f, 360.0f },
                                                 { 120.0f, 216.0f },
                                                 { 216.0f, 216.0f } })
                                   .createPathWithRoundedCorners (14.0f);

            // The notch follows the arrow's head about 50 units lower: the arrow's tip is at y =
            // 360 and the notch's lowest corner at 410, before rounding. Shift both together to
            // keep the gap even.
            auto tray = paths::polygon ({ { 24.0f, 312.0f },
                                          { 164.0f, 312.0f },
                                          { 256.0f, 410.0f },
                                          { 348.0f, 312.0f },
                                          { 488.0f, 312.0f },
                                          { 488.0f, 488.0f },
                                          { 24.0f, 488.0f } })
                            .createPathWithRoundedCorners (28.0f);
            tray.addPath (circle ({ 376.0f, 444.0f }, 18.0f));
            tray.addPath (circle ({ 432.0f, 444.0f }, 18.0f));

            return { "notify_download", 512.0f, 512.0f, { arrow, evenOdd (tray) } };
        }

        VectorIcon face()
        {
            // A round face with two eyes and no mouth.
            auto head = circle ({ 248.0f, 256.0f }, 248.0f);
            head.addPath (ellipse ({ 168.0f, 212.0f }, 36.0f, 50.0f));
            head.addPath (ellipse ({ 328.0f, 212.0f }, 36.0f, 50.0f));
            return { "notify_face", 496.0f, 512.0f, { evenOdd (head) } };
        }

        VectorIcon news()
        {
            // A newspaper: a page with a headline block and four text lines,
            // and its folded-back left edge standing beside it.
            auto page = roundedBox (128.0f, 40.0f, 424.0f, 432.0f, 36.0f);
            page.addPath (roundedBox (192.0f, 104.0f, 296.0f, 108.0f, 12.0f));

            // The lines start at y = 252, 302, 352 and 402, and the last ends at 428, inside the
            // page's lower edge at 472.
            for (int line = 0; line < 4; ++line)
                page.addPath (roundedBox (192.0f, 252.0f + 50.0f * (float) line, 296.0f, 26.0f, 10.0f));

            juce::Path fold;
            fold.startNewSubPath (104.0f, 472.0f);
            fold.lineTo (76.0f, 472.0f);
            // A quarter ellipse from the bottom (76, 472) to the left side (24, 440), which rounds
            // only the outer lower corner. The fold's right edge at x = 104 stays 24 units clear
            // of the page.
            paths::addArc (fold, { 76.0f, 440.0f }, 52.0f, 32.0f, pi, 1.5f * pi, false);
            fold.lineTo (24.0f, 152.0f);
            fold.lineTo (104.0f, 152.0f);
            fold.closeSubPath();

            return { "notify_news", 576.0f, 512.0f, { evenOdd (page), fold } };
        }
    }

    VectorIcon logo()
    {
        // A ring with a wave running through it, from rim to rim.
        const juce::Point<float> centre { 750.0f, 750.0f };
        auto ring = circle (centre, 690.0f);
        ring.addPath (circle (centre, 556.0f));

        // 1112 is the ring's inner diameter, so one full period spans the opening and the line of
        // 1260 holds about 1.13 periods. The wave overlaps the ring, so it stays a separate path
        // to keep the crossings solid.
        const auto wave = paths::stroked (paths::sineLine ({ 120.0f, 750.0f }, 1260.0f, 230.0f, 1260.0f / 1112.0f, 24), 156.0f);

        return { "logo", 1500.0f, 1500.0f, { evenOdd (ring), wave } };
    }

    VectorIcon corner()
    {
        // A bar down the right side joined to a bar along the bottom, a third of
        // the icon thick, with round free ends and a round outer corner.
        constexpr float size = 512.0f, bar = 176.0f, end = bar * 0.5f, outer = 128.0f;

        juce::Path mark;
        // The outline runs clockwise from the inner side of the upright bar. Each arc is joined to
        // the one before by a straight line, which draws the bars' outer edges; the line to (336,
        // 336) is the sharp inner corner, and closing the path returns to (336, 88).
        mark.startNewSubPath (size - bar, end);
        paths::addArc (mark, { size - end, end }, end, end, -halfPi, halfPi, false);
        paths::addArc (mark, { size - outer, size - outer }, outer, outer, halfPi, pi, false);
        paths::addArc (mark, { end, size - end }, end, end, pi, 2.0f * pi, false);
        mark.lineTo (size - bar, size - bar);
        mark.closeSubPath();

        return { "corner", size, size, { mark } };
    }

    VectorIcon padlock (bool closed)
    {
        auto body = padlockBody();
        body.addPath (padlockKeyhole());
        return { closed ? "padlock_closed" : "padlock_open", 448.0f, 512.0f, { padlockShackle (closed), evenOdd (body) } };
    }

    juce::Image padlockPicture (int size)
    {
        const auto side = (float) size;
        // Scales the 448 x 512 canvas evenly and centres it, with a margin that leaves room for
        // the outline. At size 40 the target is 36 x 38, the height decides, and the scale is 38 /
        // 512, about 0.074. The size has to be above 4 for the target to have any width.
        const auto transform = juce::RectanglePlacement (juce::RectanglePlacement::centred)
                                   .getTransformToFit ({ 0.0f, 0.0f, 448.0f, 512.0f }, { 2.0f, 1.0f, side - 4.0f, side - 2.0f });
        const auto outlineWidth = side / 20.0f;

        auto shackle = padlockShackle (true), body = padlockBody(), keyhole = padlockKeyhole();

        for (auto* part : { &shackle, &body, &keyhole })
            part->applyTransform (transform);

        // The image starts fully transparent, and the software type has JUCE's own renderer draw
        // it instead of the platform's.
        auto image = juce::Image (juce::Image::ARGB, size, size, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        const auto top = body.getBounds().getY(), bottom = body.getBounds().getBottom();

        // A dark outline keeps the little lock clear on light and dark ground.
        g.setColour (juce::Colour (0xff1b1b1c));
        // A stroke is centred on the edge and the fills painted later cover its inner half, hence
        // the doubled width: at size 40 the stroke is 4 wide and 2 remain visible.
        juce::PathStrokeType outline (outlineWidth * 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
        g.strokePath (shackle, outline);
        g.strokePath (body, outline);

        g.setGradientFill (juce::ColourGradient::horizontal (juce::Colour (0xffc9cdd1), shackle.getBounds().getX(), juce::Colour (0xff7d8287), shackle.getBounds().getRight()));
        // The shackle is filled after the body's outline and before the body itself, so its legs
        // cross that outline and then disappear behind the body.
        g.fillPath (shackle);

        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xfff7cf48), top, juce::Colour (0xffd59a16), bottom));
        g.fillPath (body);
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        // A highlight one outline width below the body's top edge, shortened at both ends to stay
        // off the rounded corners. At size 40 it is 2 high and inset by 5 on each side.
        g.fillRect (body.getBounds().reduced (outlineWidth * 2.5f, 0.0f).withY (top + outlineWidth).withHeight (outlineWidth));

        g.setColour (juce::Colour (0xff2a2214));
        // Here the keyhole is painted dark on top of the body, where padlock() cuts it out as a
        // hole.
        g.fillPath (keyhole);
        return image;
    }

    std::vector<VectorIcon> linkMarks()
    {
        return { discord(), instagram(), bluesky(), facebook(), youtube() };
    }

    std::vector<VectorIcon> notificationIcons()
    {
        return { download(), face(), news() };
    }

    std::vector<VectorIcon> all()
    {
        // The fixed icons come first, then the five link marks and the three notification icons,
        // twelve in all. Names have to stay unique, since each one becomes a file name.
        std::vector<VectorIcon> result { logo(), corner(), padlock (true), padlock (false) };

        for (auto& list : { linkMarks(), notificationIcons() })
            result.insert (result.end(), list.begin(), list.end());

        return result;
    }
}
