/*
 * Checks tooltips, the resize corner, buttons and scroll bars as OrrelLookAndFeel lays them out
 * and paints them. The tooltip tests derive expected sizes from layoutTooltipText instead of fixed
 * numbers, so they hold whatever the font measures. Painting tests either call a drawing method
 * through paintInto, or attach the look-and-feel to a real component and use paintComponent, and
 * then probe pixels. An attached look-and-feel is detached again before the test or the table row
 * ends.
 */
#include "PaintingSupport.h"

#include <controls/OrrelLookAndFeel.h>
#include <core/ProductLook.h>

namespace
{
    using testing_support::coloursNear;
    using testing_support::darkestLevel;
    using testing_support::paintComponent;
    using testing_support::paintInto;

    // Its middle is (400, 300), the point past which a tooltip changes sides.
    const juce::Rectangle<int> parentArea { 0, 0, 800, 600 };
}

TEST (LookAndFeelTooltips, OpenAwayFromTheMouseOnTheFarSide)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    const juce::String tip ("Resets the LFO");
    const auto layout = lookAndFeel.layoutTooltipText (tip, juce::Colours::black);
    // The width is cut to whole pixels before the padding of 18 goes on: a layout 100.7 wide gives
    // 118. The height gets 9 in the same way.
    const auto w = (int) layout.getWidth() + 18;
    const auto h = (int) layout.getHeight() + 9;

    struct PlacementCase
    {
        const char* what;
        juce::Point<int> mouse;
        juce::Point<int> topLeft;
    };

    // The gaps are 24 to the right of the mouse, 12 to its left and 6 above or below it, so mouse
    // (100, 100) gives (124, 106). Moving inside comes last: a mouse x of -50 gives -50 + 24 =
    // -26, which becomes 0.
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
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    const juce::String tip ("Sets how many all-pass stages each channel runs through: more stages give more notches, "
                            "and the sweep sounds denser and more pronounced at high feedback settings.");

    const auto layout = lookAndFeel.layoutTooltipText (tip, juce::Colours::black);
    EXPECT_GT (layout.getNumLines(), 1);
    EXPECT_LE (layout.getWidth(), 400.0f);

    // Balanced lines: the last line is not a short leftover.
    const auto lastLine = layout.getLine (layout.getNumLines() - 1).getLineBoundsX();
    EXPECT_GT (lastLine.getLength(), layout.getWidth() * 0.5f);

    const auto bounds = lookAndFeel.getTooltipBounds (tip, { 10, 10 }, parentArea);
    EXPECT_EQ (bounds.getWidth(), (int) layout.getWidth() + 18);

    // From the mouse at (10, 10) the tooltip would start at (34, 16), leaving 166 x 24 of this
    // area, so anything larger fits only if the bounds are moved or cut.
    const juce::Rectangle<int> smallArea { 0, 0, 200, 40 };
    EXPECT_TRUE (smallArea.contains (lookAndFeel.getTooltipBounds (tip, { 10, 10 }, smallArea)));
}

TEST (LookAndFeelTooltips, PaintsLightGreyBodyWithDarkText)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    const auto image = paintInto (140, 30, [&] (juce::Graphics& g) { lookAndFeel.drawTooltip (g, "Bypass", 140, 30); });

    EXPECT_TRUE (coloursNear (image.getPixelAt (4, 15), 0xffd2d2d2));
    EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 0x40) << "rounded corner";
    EXPECT_LT (darkestLevel (image, { 40, 5, 60, 20 }), 0x60);
}

TEST (LookAndFeelCorner, RecoloursTheIconByProductAndMouseState)
{
    struct CornerCase
    {
        const char* what;
        const char* product;
        bool mouseOver;
        juce::uint32 bar;
    };

    // The library draws the corner dark for one of the maker's other products.
    const CornerCase cases[] {
        { "mouse over", "Driftwell 2", true, 0xffd3d3d3 },
        { "mouse away", "Driftwell 2", false, 0x4cd3d3d3 },
        { "dark product, mouse over", "Tandrel", true, 0xff555555 },
        { "dark product, mouse away", "Tandrel", false, 0x4c555555 },
    };

    for (const auto& corner : cases)
    {
        SCOPED_TRACE (corner.what);
        // Just the name changes, so a different bar colour can come from nothing else in the
        // product. It has to be set before the look-and-feel is built from it.
        auto product = driftwell::lookAndFeelProduct();
        product.pluginName = corner.product;
        orrel::OrrelLookAndFeel lookAndFeel { product };

        const auto image = paintInto (20, 20, [&] (juce::Graphics& g) { lookAndFeel.drawCornerResizer (g, 20, 20, corner.mouseOver, false); });

        // The icon is an angle with one bar on the right and one along the bottom. The empty
        // pixels matter too: a filled square would pass the two bar checks.
        EXPECT_TRUE (coloursNear (image.getPixelAt (15, 9), corner.bar)) << "right bar";
        EXPECT_TRUE (coloursNear (image.getPixelAt (8, 15), corner.bar)) << "bottom bar";
        EXPECT_EQ (image.getPixelAt (6, 6).getAlpha(), 0) << "inside the angle";
        EXPECT_EQ (image.getPixelAt (1, 15).getAlpha(), 0) << "margin";
    }
}

TEST (LookAndFeelCorner, RealResizerDrawsTheIcon)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    juce::Component owner;
    owner.setSize (200, 100);
    juce::ResizableCornerComponent corner (&owner, nullptr);
    corner.setLookAndFeel (&lookAndFeel);
    corner.setSize (20, 20);

    // The mouse is not over the corner, so the bars have 30 % alpha: 0.3 x 255 is about 76, or
    // 0x4c.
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
        juce::Point<int> probe;
        juce::uint32 expected;
        bool isHighlighted = false;
        int connectedEdges = 0;
    };

    // The corner rows probe the outermost pixel: at a connected edge it is opaque black, while a
    // rounded corner leaves it empty. At (79, 0) the corner stays rounded because just the left
    // edge is connected.
    const ButtonCase cases[] {
        // The translucent grey at 90 %: alpha 0x80 x 0.9.
        { "text button body", false, false, 80, 24, { 8, 12 }, 0x73d2d2d2 },
        // Each channel 0xd2 / 1.15, alpha kept.
        { "highlighted body darkened by 0.15", false, false, 80, 24, { 8, 12 }, 0x73b6b6b6, true },
        { "free corner rounded", false, false, 80, 24, { 0, 0 }, 0x00000000 },
        { "corner at a connected edge square", false, false, 80, 24, { 0, 0 }, 0xff000000, false, juce::Button::ConnectedOnLeft },
        { "corner away from the connected edge still rounded", false, false, 80, 24, { 79, 0 }, 0x00000000, false, juce::Button::ConnectedOnLeft },
        { "one pixel wide button has no body", false, false, 1, 24, { 0, 12 }, 0x00000000 },
        { "one pixel high button has no body", false, false, 80, 1, { 8, 0 }, 0x00000000 },
        { "ticked toggle shows the dot", true, true, 100, 20, { 7, 10 }, 0xff202020 },
        { "unticked toggle is hollow", true, false, 100, 20, { 7, 10 }, 0x00000000 },
    };

    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };

    for (const auto& buttonCase : cases)
    {
        SCOPED_TRACE (buttonCase.what);
        // Both buttons are new for each row, so toggle state, edges and hover never carry over;
        // the reference picks the one that is set up and painted.
        juce::TextButton textButton ("OK");
        juce::ToggleButton toggle ("Sync");
        juce::Button& button = buttonCase.isToggle ? static_cast<juce::Button&> (toggle) : textButton;

        button.setLookAndFeel (&lookAndFeel);
        button.setSize (buttonCase.width, buttonCase.height);
        button.setToggleState (buttonCase.isOn, juce::dontSendNotification);
        button.setConnectedEdges (buttonCase.connectedEdges);

        if (buttonCase.isHighlighted)
            button.setState (juce::Button::buttonOver);

        const auto image = paintComponent (button);
        EXPECT_TRUE (coloursNear (image.getPixelAt (buttonCase.probe.x, buttonCase.probe.y), buttonCase.expected, 4));
        button.setLookAndFeel (nullptr);
    }
}

TEST (LookAndFeelButtons, TextColourFollowsTheToggleStateAndHalvesWhenDisabled)
{
    struct TextCase
    {
        const char* what;
        bool isOn;
        bool isEnabled;
        juce::uint32 rgb;
        // A factor on the full-strength alpha, not an absolute value.
        float alpha;
    };

    // The plain enabled case has to stay first: cases[0] supplies the full strength that the rows
    // are measured against.
    const TextCase cases[] {
        { "off", false, true, 0x00ff00, 1.0f },
        { "on", true, true, 0xff0000, 1.0f },
        { "disabled", false, false, 0x00ff00, 0.5f },
    };

    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };

    // The strongest text pixel: its colour is the text colour, its alpha the
    // glyph's coverage times the colour's alpha.
    const auto strongestPixel = [&] (const TextCase& textCase) {
        juce::TextButton button ("OK");
        button.setSize (80, 24);
        // Pure green and red differ from the palette's button text colours and from each other, so
        // the pixel's colour shows which setting was used.
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff00ff00));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffff0000));
        button.setToggleState (textCase.isOn, juce::dontSendNotification);
        button.setEnabled (textCase.isEnabled);

        const auto image = paintInto (80, 24, [&] (juce::Graphics& g) { lookAndFeel.drawButtonText (g, button, false, false); });
        // A default Colour is fully transparent, so the first pixel with any alpha replaces it. If
        // no text is drawn, alpha 0 comes back and the assertion on the full strength fails.
        juce::Colour strongest;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > strongest.getAlpha())
                    strongest = image.getPixelAt (x, y);

        return strongest;
    };

    const auto fullStrength = (float) strongestPixel (cases[0]).getAlpha();
    // A strong reference pixel keeps the ratio meaningful: from 255, half strength is 127.5, which
    // the tolerance of 2 meets whichever way it is rounded.
    ASSERT_GT (fullStrength, 200.0f);

    for (const auto& textCase : cases)
    {
        SCOPED_TRACE (textCase.what);
        const auto pixel = strongestPixel (textCase);
        EXPECT_TRUE (coloursNear (pixel.withAlpha ((juce::uint8) 0xff), 0xff000000 | textCase.rgb));
        EXPECT_NEAR ((float) pixel.getAlpha(), fullStrength * textCase.alpha, 2.0f);
    }
}

TEST (LookAndFeelButtons, ToggleTextIsDrawnBesideTheMark)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    juce::ToggleButton button ("Sync");
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (100, 20);

    // The searched area starts at x = 20 to leave out the mark at the left, which could count as
    // dark too.
    EXPECT_LT (darkestLevel (paintComponent (button), { 20, 0, 60, 20 }), 0x60);
    button.setLookAndFeel (nullptr);
}

TEST (LookAndFeelScrollBars, ThumbIsAtLeastTwiceTheBarsThickness)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    // The true makes the bar vertical, so its thickness is the width of 12 and not the length of
    // 300: 2 x 12 = 24.
    juce::ScrollBar bar (true);
    bar.setSize (12, 300);
    EXPECT_EQ (lookAndFeel.getMinimumScrollbarThumbSize (bar), 24);
}
