/*
 * Paints panels into images and checks the pixels, running the same checks on both panel types
 * through a typed suite. One test samples a few telling pixels of a 40 x 20 panel; the other
 * compares a whole 10 x 10 panel with a reference drawn straight from the panel's style values.
 * Two further tests cover the top box alone: its starting look, and that point lookups pass
 * through it.
 */
#include "PaintingSupport.h"

#include <controls/OrrelTopBox.h>
#include <controls/RoundedBox.h>

namespace
{
    using testing_support::coloursNear;

    template <typename Panel>
    class PanelTest : public ::testing::Test
    {
    };

    using PanelTypes = ::testing::Types<orrel::OrrelTopBox, orrel::RoundedBox>;
    // TypeParam is one of the listed types in each run, so a panel type added to the list must be
    // default-constructible and offer the style members that the tests set.
    TYPED_TEST_SUITE (PanelTest, PanelTypes);

    // What a 10 x 10 panel draws, done independently of the panel: it fills
    // (1, 1, 8, 7), outlines (1, 1, 8, 8) in its lower-edge colour and then
    // (1, 1, 8, 7) in its outline colour, all rounded by its corner size.
    void drawSmallPanelShapes (juce::Graphics& g, const orrel::RoundedPanelStyle& style)
    {
        const auto corner = (float) style.cornerSize;

        g.setColour (style.fillColour);
        g.fillRoundedRectangle (1.0f, 1.0f, 8.0f, 7.0f, corner);
        // Both strokes share their top edge, so the order decides which colour wins there; the
        // lower edge is drawn first and is left showing along the bottom.
        g.setColour (style.lowerEdgeColour);
        g.drawRoundedRectangle (1.0f, 1.0f, 8.0f, 8.0f, corner, 1.0f);
        g.setColour (style.outlineColour);
        g.drawRoundedRectangle (1.0f, 1.0f, 8.0f, 7.0f, corner, 1.0f);
    }
}

TYPED_TEST (PanelTest, DrawsFillOutlineAndLowerRim)
{
    TypeParam panel;
    panel.setSize (40, 20);
    panel.fillColour = juce::Colour (0xff00ff00);
    panel.outlineColour = juce::Colour (0xffff0000);
    panel.lowerEdgeColour = juce::Colour (0xff0000ff);

    const auto image = testing_support::paintComponent (panel);

    // The fill covers (1, 1, 38, 17); the outline's bottom edge lies on y = 18,
    // the lower edge's one pixel further down.
    EXPECT_TRUE (coloursNear (image.getPixelAt (20, 9), 0xff00ff00));

    // A one pixel stroke centred on y = 1 covers only half of row 0, so the colours blend there
    // and red can be compared with blue but not matched exactly.
    const auto top = image.getPixelAt (20, 0);
    EXPECT_GT (top.getRed(), top.getBlue()) << "the outline is drawn over the lower edge";

    const auto rim = image.getPixelAt (20, 19);
    EXPECT_GT (rim.getAlpha(), 0);
    EXPECT_EQ (rim.getRed(), 0) << "only the lower edge shows under the panel";
    EXPECT_EQ (rim.getGreen(), 0);

    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";
}

TYPED_TEST (PanelTest, SmallPanelDrawsItsThreeShapesAtItsCornerSize)
{
    for (const auto cornerSize : { 3, 2 })
    {
        SCOPED_TRACE (cornerSize);
        TypeParam panel;
        panel.setSize (10, 10);
        panel.cornerSize = cornerSize;
        panel.fillColour = juce::Colour (0xff00ff00);
        panel.outlineColour = juce::Colour (0xffff0000);
        panel.lowerEdgeColour = juce::Colour (0xff0000ff);

        const auto expected = testing_support::paintInto (10, 10, [&] (juce::Graphics& g)
                                                          { drawSmallPanelShapes (g, panel); });
        const auto image = testing_support::paintComponent (panel);

        // Counting the pixels that are off gives one failure for each corner size instead of up to
        // a hundred.
        int differentPixels = 0;

        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (! coloursNear (image.getPixelAt (x, y), expected.getPixelAt (x, y).getARGB()))
                    ++differentPixels;

        EXPECT_EQ (differentPixels, 0);
    }
}

TEST (OrrelTopBox, StartsWithTheTopBarLook)
{
    orrel::OrrelTopBox panel;
    EXPECT_EQ (panel.cornerSize, 3);
    EXPECT_EQ (panel.fillColour.getARGB(), 0xff1f2020u);
    EXPECT_EQ (panel.outlineColour.getARGB(), 0xff000000u);
    EXPECT_EQ (panel.lowerEdgeColour.getARGB(), 0xff1f2122u);
}

TEST (OrrelTopBox, LetsClicksThroughToTheComponentBeneath)
{
    juce::Component window, beneath;
    orrel::OrrelTopBox panel;
    juce::Component onPanel;

    window.setSize (200, 100);
    // getComponentAt finds nothing in a hidden component, and children added later lie in front,
    // so the panel has to be added after the component beneath.
    window.setVisible (true);
    window.addAndMakeVisible (beneath);
    window.addAndMakeVisible (panel);
    beneath.setBounds (0, 0, 200, 100);
    panel.setBounds (10, 10, 100, 40);
    panel.addAndMakeVisible (onPanel);
    onPanel.setBounds (0, 0, 50, 40);

    EXPECT_EQ (window.getComponentAt (20, 20), &beneath);
    EXPECT_EQ (window.getComponentAt (80, 20), &beneath);
}
