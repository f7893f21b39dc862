#include "PaintingSupport.h"

#include <controls/OrrelTopBox.h>
#include <controls/RoundedBox.h>

namespace
{
    using testing_support::coloursNear;

    // Both panels paint through RoundedPanelStyle: each test runs on either.
    template <typename Panel>
    class PanelTest : public ::testing::Test
    {
    };

    using PanelTypes = ::testing::Types<orrel::OrrelTopBox, orrel::RoundedBox>;
    TYPED_TEST_SUITE (PanelTest, PanelTypes);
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

    const auto top = image.getPixelAt (20, 0);
    EXPECT_GT (top.getRed(), top.getBlue()) << "the outline is drawn over the lower edge";

    const auto rim = image.getPixelAt (20, 19);
    EXPECT_GT (rim.getAlpha(), 0);
    EXPECT_EQ (rim.getRed(), 0) << "only the lower edge shows under the panel";
    EXPECT_EQ (rim.getGreen(), 0);

    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";
}

TYPED_TEST (PanelTest, SmallPanelShowsFillOutlineAndRimAtItsCornerSize)
{
    // A 10 x 10 panel: fill inside (1, 1, 8, 7), the red outline around it, the
    // blue lower edge one pixel lower along the bottom.
    struct Case
    {
        int cornerSize;
        bool topLeftNeighbourTouched; // pixel (1, 0), outside a larger rounding
        bool pureFillNearTheCorner; // pixel (2, 2), inside a smaller rounding
    };

    for (const auto& c : { Case { 3, false, false }, Case { 2, true, true } })
    {
        SCOPED_TRACE (c.cornerSize);
        TypeParam panel;
        panel.setSize (10, 10);
        panel.cornerSize = c.cornerSize;
        panel.fillColour = juce::Colour (0xff00ff00);
        panel.outlineColour = juce::Colour (0xffff0000);
        panel.lowerEdgeColour = juce::Colour (0xff0000ff);

        const auto image = testing_support::paintComponent (panel);

        EXPECT_EQ (image.getPixelAt (4, 4).getARGB(), 0xff00ff00u) << "fill";

        for (const auto edge : { juce::Point<int> (4, 0), juce::Point<int> (0, 4), juce::Point<int> (9, 4) })
        {
            const auto outline = image.getPixelAt (edge.x, edge.y);
            EXPECT_GT (outline.getRed(), outline.getBlue()) << "the outline covers the lower edge at " << edge.toString();
            EXPECT_EQ (outline.getGreen(), 0) << "no fill outside, at " << edge.toString();
        }

        const auto bottomOutline = image.getPixelAt (4, 8);
        EXPECT_GT (bottomOutline.getRed(), 0);
        EXPECT_GT (bottomOutline.getBlue(), 0) << "the lower edge shows under the outline's bottom";

        const auto rim = image.getPixelAt (4, 9);
        EXPECT_GT (rim.getAlpha(), 0);
        EXPECT_EQ (rim.getRed(), 0) << "only the lower edge reaches the last row";
        EXPECT_EQ (rim.getGreen(), 0);

        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";
        EXPECT_EQ (image.getPixelAt (1, 0).getAlpha() > 0, c.topLeftNeighbourTouched);
        EXPECT_EQ (image.getPixelAt (2, 2).getARGB() == 0xff00ff00u, c.pureFillNearTheCorner);
    }
}
