/*
 * Draws the knob and fader animations as vertical strips of frames and finds frames in them again.
 * draw() turns each frame index into a value from 0 to 1 and hands it to the rotary or fader
 * painter, which derives every position from that value. For the way back, frameForValue() turns a
 * value into an index and frame() cuts that frame out of the strip. Both directions rely on frame
 * 0 standing for 0 and the last frame for 1.
 */
#include "Filmstrips.h"

#include "Drawing.h"
#include "PathTools.h"

#include <core/UnityGain.h>
#include <editor/WindowPalette.h>

namespace filmstrips
{
    namespace
    {
        // Rotary knobs: a 270-degree arc open at the bottom, round a steel knob
        // whose pointer sweeps the arc.
        namespace rotary
        {
            // All radii below are measured from this point, in pixels of a frame.
            const juce::Point<float> centre { 37.5f, 39.0f };
            // Angles count clockwise from straight up, so the sweep runs from -135 degrees at the
            // lower left to +135 degrees at the lower right.
            constexpr float startAngle = -0.75f * juce::MathConstants<float>::pi;
            constexpr float endAngle = 0.75f * juce::MathConstants<float>::pi;
            // The radii nest without touching: the body ends at 23, the track of width 5 covers
            // 27.5 to 32.5, and the scale marks start at 33.6. A change to one has to respect its
            // neighbours.
            constexpr float arcRadius = 30.0f;
            constexpr float markInner = 33.6f, markOuter = 36.2f;
            constexpr float bodyRadius = 23.0f, faceRadius = 18.5f;
            constexpr float pointerInner = 7.0f, pointerOuter = 16.5f;
            constexpr int gripNotches = 28;
        }

        // The fader: a groove left of the middle (under its caption), a cap that
        // travels along it, and a scale on its right with a longer mark at the
        // value that leaves the signal level unchanged.
        namespace fader
        {
            constexpr float grooveX = 14.0f, grooveTop = 10.0f, grooveBottom = 158.0f;
            constexpr float capWidth = 24.0f, capHeight = 14.0f;
            // The cap's centre stops half a cap height before each end of the groove, at 151 and
            // 17, so that the cap's edge lines up with the groove's end.
            constexpr float lowestCapY = grooveBottom - capHeight * 0.5f, highestCapY = grooveTop + capHeight * 0.5f;
            constexpr float markLeft = 28.5f, markRight = 32.0f;
            // Taken from the core's constant, so the long mark moves along if that value changes.
            constexpr float unityValue = (float) unityGainValue;

            float capY (float value)
            {
                // y grows downwards, so a higher value gives a smaller result: 0 gives 151, 0.5
                // gives 84 and 1 gives 17.
                return lowestCapY + (highestCapY - lowestCapY) * value;
            }
        }

        // An open path without any width; it becomes visible only when stroked.
        juce::Path line (juce::Point<float> from, juce::Point<float> to)
        {
            juce::Path path;
            path.startNewSubPath (from);
            path.lineTo (to);
            return path;
        }

        float angleFor (float value)
        {
            // Linear over the sweep: 0 gives -135 degrees, 0.5 gives straight up and 1 gives +135
            // degrees.
            return rotary::startAngle + (rotary::endAngle - rotary::startAngle) * value;
        }

        float markValue (int mark, int marks)
        {
            // The first mark stands at 0 and the last at 1, so 11 marks have 10 gaps and mark 5 is
            // at 0.5. A single mark gets 0, which avoids a division by zero.
            return marks > 1 ? (float) mark / (float) (marks - 1) : 0.0f;
        }

        bool markLit (float mark, float value)
        {
            // Mark and frame values come from different divisions and can differ by a rounding
            // error. The small tolerance lights a mark in the very frame that reaches it.
            return mark <= value + 1.0e-4f;
        }

        // The parts of a rotary frame that do not turn: the shadow, the body's
        // rim and its slightly dished face, lit from above.
        juce::Image rotaryBody (const Strip& strip)
        {
            using namespace rotary;
            auto image = drawing::transparentImage (strip.frameWidth, strip.frameHeight);
            juce::Graphics g (image);

            juce::Path body;
            body.addEllipse (juce::Rectangle<float> (bodyRadius * 2.0f, bodyRadius * 2.0f).withCentre (centre));
            // The shadow goes down first, so the body covers its middle and only the soft edge
            // remains.
            drawing::shadow (g, body, 0.7f, 6, 3);

            g.setGradientFill (juce::ColourGradient::vertical (palette::bodyTop, centre.y - bodyRadius, palette::bodyBottom, centre.y + bodyRadius));
            g.fillPath (body);

            // Fades to nothing at the height of the centre, so only the upper half of the rim
            // catches the light.
            g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::white.withAlpha (0.22f), centre.y - bodyRadius, juce::Colours::white.withAlpha (0.0f), centre.y));
            g.strokePath (body, juce::PathStrokeType (1.0f));

            const auto faceArea = juce::Rectangle<float> (faceRadius * 2.0f, faceRadius * 2.0f).withCentre (centre);
            g.setGradientFill (juce::ColourGradient::vertical (palette::faceTop, faceArea.getY(), palette::faceBottom, faceArea.getBottom()));
            g.fillEllipse (faceArea);

            // A soft sheen on the face, off-centre towards the light.
            g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.07f), centre.translated (-4.0f, -8.0f), juce::Colours::white.withAlpha (0.0f), centre.translated (-4.0f, 6.0f), true));
            g.fillEllipse (faceArea);

            g.setColour (juce::Colours::black.withAlpha (0.55f));
            g.drawEllipse (faceArea, 1.0f);
            return image;
        }

        // Paints one frame from back to front: marks, track, lit arc, body, notches, pointer. The
        // body is the finished picture from rotaryBody(); only the parts that depend on the value
        // are drawn anew.
        void drawRotaryFrame (juce::Graphics& g, const Strip& strip, const juce::Image& body, float value)
        {
            using namespace rotary;
            const auto angle = angleFor (value);

            for (int mark = 0; mark < strip.scaleMarks; ++mark)
            {
                const auto at = markValue (mark, strip.scaleMarks);
                const auto markAngle = angleFor (at);
                g.setColour (markLit (at, value) ? palette::accent : palette::tick);
                // A dense scale of more than 16 marks gets thinner lines, to keep them apart.
                g.fillPath (paths::stroked (line (centre.getPointOnCircumference (markInner, markAngle),
                                                  centre.getPointOnCircumference (markOuter, markAngle)),
                                            strip.scaleMarks > 16 ? 1.1f : 1.4f));
            }

            juce::Path track;
            paths::addArc (track, centre, arcRadius, arcRadius, startAngle, endAngle, true);
            g.setColour (palette::groove);
            g.fillPath (paths::stroked (track, 5.0f));

            // At 0 the arc has no length, so neither it nor its glow is drawn.
            if (value > 0.0f)
            {
                juce::Path arc;
                paths::addArc (arc, centre, arcRadius, arcRadius, startAngle, angle, true);
                // Two units narrower than the track, which leaves a dark border of one unit on
                // each side.
                const auto lit = paths::stroked (arc, 3.0f);
                drawing::glow (g, lit, palette::accent.withAlpha (0.6f), 5);
                g.setColour (palette::accent);
                g.fillPath (lit);
            }

            // The body picture has the size of a frame, so it goes at the origin. Coming after the
            // arc, it lets its shadow fall on the track and the glow.
            g.drawImageAt (body, 0, 0);

            // Grip notches round the rim turn with the knob.
            for (int notch = 0; notch < gripNotches; ++notch)
            {
                // The notches are 360 / 28, about 12.9 degrees, apart. The half step puts the
                // pointer midway between two of them instead of in line with one.
                const auto notchAngle = angle + juce::MathConstants<float>::twoPi * ((float) notch + 0.5f) / (float) gripNotches;
                const auto notchLine = line (centre.getPointOnCircumference (faceRadius + 1.2f, notchAngle),
                                             centre.getPointOnCircumference (bodyRadius - 1.0f, notchAngle));
                g.setColour (juce::Colours::black.withAlpha (0.3f));
                g.strokePath (notchLine, juce::PathStrokeType (1.0f));
            }

            const auto pointer = paths::stroked (line (centre.getPointOnCircumference (pointerInner, angle),
                                                       centre.getPointOnCircumference (pointerOuter, angle)),
                                                 2.8f);
            // The shadow belongs between the face and the pointer, so it is cast just before the
            // pointer is filled.
            drawing::shadow (g, pointer, 0.6f, 2, 1);
            g.setColour (palette::pointer);
            g.fillPath (pointer);
        }

        // Paints one frame of the fader from back to front: scale, groove, lit part, cap. The cap
        // comes last because it hides the end of the lit line.
        void drawFaderFrame (juce::Graphics& g, const Strip& strip, float value)
        {
            using namespace fader;
            const auto y = capY (value);

            for (int mark = 0; mark < strip.scaleMarks; ++mark)
            {
                const auto at = markValue (mark, strip.scaleMarks);
                g.setColour (markLit (at, value) ? palette::accent : palette::tick);
                // Marks are placed with capY(), like the cap itself, so the cap's middle line is
                // level with a mark when the value reaches it.
                g.fillRect (juce::Rectangle<float>::leftTopRightBottom (markLeft, capY (at) - 0.6f, markRight, capY (at) + 0.6f));
            }

            // Drawn over the regular marks, 1.5 longer at each end, and lit by the same rule.
            g.setColour (markLit (unityValue, value) ? palette::accentBright : palette::caption);
            g.fillRect (juce::Rectangle<float>::leftTopRightBottom (markLeft - 1.5f, capY (unityValue) - 0.75f, markRight + 1.5f, capY (unityValue) + 0.75f));

            const auto groove = juce::Rectangle<float>::leftTopRightBottom (grooveX - 2.5f, grooveTop, grooveX + 2.5f, grooveBottom);
            g.setColour (palette::panelRim);
            g.drawRoundedRectangle (groove.translated (0.0f, 1.0f), 2.5f, 1.0f);
            g.setColour (palette::groove);
            g.fillRoundedRectangle (groove, 2.5f);

            if (value > 0.0f)
            {
                // Starts at the cap's lowest centre, not at the end of the groove, so its length
                // is proportional to the value: 67 of 134 pixels at 0.5.
                const auto lit = paths::stroked (line ({ grooveX, lowestCapY }, { grooveX, y }), 3.0f);
                drawing::glow (g, lit, palette::accent.withAlpha (0.6f), 5);
                g.setColour (palette::accent);
                g.fillPath (lit);
            }

            const auto capArea = juce::Rectangle<float> (capWidth, capHeight).withCentre ({ grooveX, y });
            juce::Path cap;
            cap.addRoundedRectangle (capArea, 2.5f);
            drawing::shadow (g, cap, 0.7f, 4, 2);
            g.setGradientFill (juce::ColourGradient::vertical (palette::bodyTop.brighter (0.1f), capArea.getY(), palette::bodyBottom, capArea.getBottom()));
            g.fillPath (cap);

            // Ridges above and below the middle line give the cap its grip.
            for (auto ridge : { -4.0f, -2.0f, 2.0f, 4.0f })
            {
                // Each ridge is a dark line with a faint light one 0.9 below it, which reads as a
                // cut lit from above.
                g.setColour (juce::Colours::black.withAlpha (0.45f));
                g.fillRect (juce::Rectangle<float> (capWidth - 8.0f, 0.8f).withCentre ({ grooveX, y + ridge }));
                g.setColour (juce::Colours::white.withAlpha (0.08f));
                g.fillRect (juce::Rectangle<float> (capWidth - 8.0f, 0.6f).withCentre ({ grooveX, y + ridge + 0.9f }));
            }

            g.setColour (palette::pointer);
            g.fillRoundedRectangle (juce::Rectangle<float> (capWidth - 4.0f, 1.6f).withCentre ({ grooveX, y }), 0.8f);

            g.setColour (juce::Colours::white.withAlpha (0.18f));
            // This call takes a whole pixel row, hence the rounding: with the cap's centre at 84
            // its top is at 77 and the line falls in row 78.
            g.drawHorizontalLine (juce::roundToInt (capArea.getY()) + 1, capArea.getX() + 2.0f, capArea.getRight() - 2.0f);
            g.setColour (palette::panelOutline);
            g.drawRoundedRectangle (capArea.reduced (0.5f), 2.5f, 1.0f);
        }
    }

    // Returns a reference to the entry in the table, not a copy. An unknown name stops a debug
    // build at the assertion; otherwise the first strip is returned, so the caller gets a usable
    // entry either way.
    const Strip& named (const juce::String& name)
    {
        for (auto& strip : all)
            if (name == strip.name)
                return strip;

        jassertfalse;
        return all.front();
    }

    juce::Image draw (const Strip& strip)
    {
        const auto isFader = strip.kind == Kind::fader;
        // The still parts of a rotary knob are painted once and reused for every frame. A fader
        // has no such picture and gets a null image, which its painter is never passed.
        const auto body = isFader ? juce::Image() : rotaryBody (strip);
        auto image = drawing::transparentImage (strip.frameWidth, strip.frameHeight * strip.frames);

        for (int index = 0; index < strip.frames; ++index)
        {
            // Each frame is drawn on its own, so that nothing bleeds into its
            // neighbours, and then stacked into the strip.
            auto single = drawing::transparentImage (strip.frameWidth, strip.frameHeight);
            {
                juce::Graphics g (single);
                // Dividing by frames - 1 makes the last frame reach exactly 1: with 101 frames,
                // frame 50 is 0.5. A strip needs at least two frames for this.
                const auto value = (float) index / (float) (strip.frames - 1);

                if (isFader)
                    drawFaderFrame (g, strip, value);
                else
                    drawRotaryFrame (g, strip, body, value);
            }

            juce::Graphics g (image);
            // Frame n starts at row n * frameHeight, the layout that frame() relies on.
            g.drawImageAt (single, 0, index * strip.frameHeight);
        }

        return image;
    }

    juce::Image frame (const juce::Image& image, const Strip& strip, int index)
    {
        // With frames 75 high, index 3 starts at row 225. The result is a view that shares its
        // pixels with the strip, so painting on it would change the strip too.
        return image.getClippedImage ({ 0, index * strip.frameHeight, strip.frameWidth, strip.frameHeight });
    }

    int frameForValue (const Strip& strip, double value)
    {
        // The cast drops the fraction: with 128 frames 0.5 gives 63.5 and so frame 63, while 1
        // gives 127. The value is not limited here and has to be within 0 to 1 for the index to be
        // a valid frame.
        return (int) (value * (strip.frames - 1));
    }
}
