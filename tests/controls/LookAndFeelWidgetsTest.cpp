/*
 * Checks the geometry and the painted pixels of tooltips, the window corner, buttons and scroll
 * bars. Placement tests call the look-and-feel directly and compare rectangles; painting tests
 * render into an image and probe single pixels or search an area for dark text. Expected tooltip
 * sizes are worked out from the look-and-feel's own text layout, so they do not depend on the
 * fonts installed. Where a real component is painted, it is given the look-and-feel first and
 * detached from it afterwards.
 */
#include "PaintingSupport.h"

#include <controls/OrrelLookAndFeel.h>

namespace
{
    using testing_support::coloursNear;
    using testing_support::darkestLevel;
    using testing_support::paintComponent;
    using testing_support::paintInto;

    // Its middle is (400, 300), the point at which the tooltip cases change sides.
    const juce::Rectangle<int> parentArea { 0, 0, 800, 600 };
}

TEST (LookAndFeelTooltips, OpenAwayFromTheMouseOnTheFarSide)
{
    orrel::OrrelLookAndFeel lookAndFeel;
    const juce::String tip ("Resets the LFO");
    const auto layout = lookAndFeel.layoutTooltipText (tip, juce::Colours::black);
    // The box is the text's size cut to whole pixels plus 18 across and 9 down. The cut comes
    // before the addition: a width of 70.6 gives 88.
    const auto w = (int) layout.getWidth() + 18;
    const auto h = (int) layout.getHeight() + 9;

    struct PlacementCase
    {
        const char* what;
        juce::Point<int> mouse;
        juce::Point<int> topLeft;
    };

    // On the near side the box starts 24 right of and 6 below the mouse, so (100, 100) gives (124,
    // 106). On the far side it ends 12 left of or 6 above it, each axis deciding for itself. The
    // result is then moved into the area: a mouse at x = -50 gives -26, which becomes 0, and one
    // at y = 700 gives 694 - h, which becomes 600 - h.
    const PlacementCase cases[] {
        { "upper left: right of and below the mouse", { 100, 100 }, { 124, 106 } },
        { "upper right: left of the mouse", { 700, 100 }, { 700 - w - 12, 106 } },
        { "lower left: above the mouse", { 100, 500 }, { 124, 500 - h - 6 } },
        { "just past the middle counts as the far side", { 401, 301 }, { 401 - w - 12, 301 - h - 6 } },
        { "on the middle counts as the near side", { 400, 300 }, { 424, 306 } },
        { "left of the area: moved inside", { -50, 10 }, { 0, 16 } },
        { "below the area: moved inside", { 100, 700 }, { 124, 600 - h } },
    };

    for (const auto& placement : cases)
    {
        SCOPED_TRACE (placement.what);
        EXPECT_EQ (lookAndFeel.getTooltipBounds (tip, placement.mouse, parentArea), juce::Rectangle<int> (placement.topLeft.x, placement.topLeft.y, w, h));
    }
}

TEST (LookAndFeelTooltips, LongTextsWrapIntoBalancedLinesWithinTheArea)
{
    orrel::OrrelLookAndFeel lookAndFeel;
    const juce::String tip ("Sets how many all-pass stages each channel runs through: more stages give more notches, "
                            "and the sweep sounds denser and more pronounced at high feedback settings.");

    const auto layout = lookAndFeel.layoutTooltipText (tip, juce::Colours::black);
    EXPECT_GT (layout.getNumLines(), 1);
    EXPECT_LE (layout.getWidth(), 400.0f);

    // Balanced lines: the last line is not a short leftover.
    const auto lastLine = layout.getLine (layout.getNumLines() - 1).getLineBoundsX();
    // Greedy wrapping could leave a single word on the last line; more than half of the widest
    // line is demanded.
    EXPECT_GT (lastLine.getLength(), layout.getWidth() * 0.5f);

    const auto bounds = lookAndFeel.getTooltipBounds (tip, { 10, 10 }, parentArea);
    // The bounds must come from the same wrapped layout, or the text would be broken differently
    // from the box made for it.
    EXPECT_EQ (bounds.getWidth(), (int) layout.getWidth() + 18);

    const juce::Rectangle<int> smallArea { 0, 0, 200, 40 };
    // Containment covers both position and size, so the box may not stick out even of an area this
    // small.
    EXPECT_TRUE (smallArea.contains (lookAndFeel.getTooltipBounds (tip, { 10, 10 }, smallArea)));
}

TEST (LookAndFeelTooltips, PaintsLightGreyBodyWithDarkText)
{
    orrel::OrrelLookAndFeel lookAndFeel;
    const auto image = paintInto (140, 30, [&] (juce::Graphics& g)
                                  { lookAndFeel.drawTooltip (g, "Bypass", 140, 30); });

    // This pixel lies left of the centred text at mid-height, so it shows the bare body.
    EXPECT_TRUE (coloursNear (image.getPixelAt (4, 15), 0xffd2d2d2));
    EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 0x40) << "rounded corner";
    // Glyph edges are blended, so the test looks for the darkest pixel in the middle and accepts
    // anything below 0x60 instead of an exact text colour.
    EXPECT_LT (darkestLevel (image, { 40, 5, 60, 20 }), 0x60);
}

TEST (LookAndFeelCorner, RecoloursTheIconByMouseState)
{
    orrel::OrrelLookAndFeel lookAndFeel;

    struct CornerCase
    {
        const char* what;
        bool mouseOver;
        juce::uint32 bar;
    };

    // Only the alpha differs: 0x4c is 76 of 255, about 30 %, over the same grey.
    const CornerCase cases[] {
        { "mouse over", true, 0xffd3d3d3 },
        { "mouse away", false, 0x4cd3d3d3 },
    };

    for (const auto& corner : cases)
    {
        SCOPED_TRACE (corner.what);
        // The last argument is the dragging flag, held at false so that the mouse-over flag alone
        // changes the picture.
        const auto image = paintInto (20, 20, [&] (juce::Graphics& g)
                                      { lookAndFeel.drawCornerResizer (g, 20, 20, corner.mouseOver, false); });

        EXPECT_TRUE (coloursNear (image.getPixelAt (15, 9), corner.bar)) << "right bar";
        EXPECT_TRUE (coloursNear (image.getPixelAt (8, 15), corner.bar)) << "bottom bar";
        EXPECT_EQ (image.getPixelAt (6, 6).getAlpha(), 0) << "inside the angle";
        EXPECT_EQ (image.getPixelAt (1, 15).getAlpha(), 0) << "margin";
    }
}

TEST (LookAndFeelCorner, RealResizerDrawsTheIcon)
{
    orrel::OrrelLookAndFeel lookAndFeel;
    juce::Component owner;
    owner.setSize (200, 100);
    // The null argument means no bounds constrainer; the corner is only painted here, not dragged.
    juce::ResizableCornerComponent corner (&owner, nullptr);
    corner.setLookAndFeel (&lookAndFeel);
    corner.setSize (20, 20);

    // No mouse is over the component, so the faint version of the bar is expected. This shows that
    // JUCE's own component reaches the override.
    EXPECT_TRUE (coloursNear (paintComponent (corner).getPixelAt (15, 9), 0x4cd3d3d3));
    corner.setLookAndFeel (nullptr);
}

TEST (LookAndFeelButtons, PaintsBodiesAndTickMarks)
{
    struct ButtonCase
    {
        const char* what;
        bool isToggle;
        bool isOn;
        int width;
        int height;
        // The pixel to sample: in the body left of the label for text buttons, in the middle of
        // the mark for toggles.
        juce::Point<int> probe;
        juce::uint32 expected;
    };

    const ButtonCase cases[] {
        // The translucent grey at 90 %: alpha 0x80 x 0.9.
        { "text button body", false, false, 80, 24, { 8, 12 }, 0x73d2d2d2 },
        { "one pixel wide button has no body", false, false, 1, 24, { 0, 12 }, 0x00000000 },
        { "one pixel high button has no body", false, false, 80, 1, { 8, 0 }, 0x00000000 },
        { "ticked toggle shows the dot", true, true, 100, 20, { 7, 10 }, 0xff202020 },
        { "unticked toggle is hollow", true, false, 100, 20, { 7, 10 }, 0x00000000 },
    };

    orrel::OrrelLookAndFeel lookAndFeel;

    for (const auto& buttonCase : cases)
    {
        SCOPED_TRACE (buttonCase.what);
        juce::TextButton textButton ("OK");
        juce::ToggleButton toggle ("Sync");
        // The cast gives both branches the type juce::Button, so the reference binds to one of the
        // two objects above.
        juce::Button& button = buttonCase.isToggle ? static_cast<juce::Button&> (toggle) : textButton;

        button.setLookAndFeel (&lookAndFeel);
        button.setSize (buttonCase.width, buttonCase.height);
        // Set without notification, as only the painted state matters here.
        button.setToggleState (buttonCase.isOn, juce::dontSendNotification);

        const auto image = paintComponent (button);
        EXPECT_TRUE (coloursNear (image.getPixelAt (buttonCase.probe.x, buttonCase.probe.y), buttonCase.expected, 4));
        button.setLookAndFeel (nullptr);
    }
}

TEST (LookAndFeelButtons, ToggleTextIsDrawnBesideTheMark)
{
    orrel::OrrelLookAndFeel lookAndFeel;
    juce::ToggleButton button ("Sync");
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (100, 20);

    // The search starts at x = 20, to the right of the mark probed at x = 7 in the test above, so
    // the dark pixels found belong to the text.
    EXPECT_LT (darkestLevel (paintComponent (button), { 20, 0, 60, 20 }), 0x60);
    button.setLookAndFeel (nullptr);
}

TEST (LookAndFeelScrollBars, ThumbIsAtLeastTwiceTheBarsThickness)
{
    orrel::OrrelLookAndFeel lookAndFeel;
    // A vertical bar's thickness is its width: 12 across gives a minimum thumb of 24, whatever the
    // length of 300.
    juce::ScrollBar bar (true);
    bar.setSize (12, 300);
    EXPECT_EQ (lookAndFeel.getMinimumScrollbarThumbSize (bar), 24);
}
