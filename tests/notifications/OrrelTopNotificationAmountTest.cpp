/*
 * Paints the badge alone into an image and sorts its pixels by colour to tell whether the red box
 * and the light number are drawn for a given amount, then asks the window which component lies
 * under the badge. Both tests take the window, button and badge from the fixture's second base,
 * which builds them afresh for each test.
 */
#include "NotificationsButtonWindow.h"

#include <controls/PaintingSupport.h>

#include <gtest/gtest.h>

namespace
{
    using testing_support::coloursNear;
    using testing_support::paintComponent;

    /** The badge on the notifications button, placed as the window places it. */
    struct OrrelTopNotificationAmountTest : ::testing::Test
        , testing_support::NotificationsButtonWindow
    {
    };
}

TEST_F (OrrelTopNotificationAmountTest, TheBadgeShowsAPositiveAmount)
{
    struct Case
    {
        int amount;
        bool drawn;
    };

    const Case cases[] { { 0, false }, { -3, false }, { 1, true }, { 123456, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.amount);
        badge.setAmount (c.amount);
        EXPECT_EQ (badge.getBounds(), juce::Rectangle<int> (buttonX + 12, buttonY - 3, 11, 16));

        const auto image = paintComponent (badge);
        int red = 0, light = 0, outsideTextArea = 0;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);

                if (pixel.getAlpha() == 0)
                    continue;

                // The box colour has a green part of 0x4f, so a pixel with green above 0x90 is
                // taken as part of the number; darker blends of the two count as neither.
                if (coloursNear (pixel, 0xffe74f47))
                {
                    ++red;
                }
                else if (pixel.getGreen() > 0x90)
                {
                    ++light;

                    if (! juce::Rectangle<int> (2, 2, 7, 12).contains (x, y))
                        ++outsideTextArea;
                }
            }
        }

        EXPECT_EQ (red > 0, c.drawn);
        EXPECT_EQ (light > 0, c.drawn) << "the number";
        EXPECT_EQ (outsideTextArea, 0) << "a long number is shortened, not spilled";
    }

    // The box itself leaves a one-pixel margin.
    badge.setAmount (1);
    const auto image = paintComponent (badge);
    EXPECT_EQ (image.getPixelAt (0, 8).getAlpha(), 0);
    EXPECT_TRUE (coloursNear (image.getPixelAt (2, 2), 0xffe74f47));
}

TEST_F (OrrelTopNotificationAmountTest, ClicksGoThroughTheBadgeToTheButton)
{
    badge.setAmount (1);
    // The badge's centre is (622, 17), which also lies inside the 40 by 40 button at (605, 12), so
    // the button is found only when the badge lets the hit pass.
    EXPECT_EQ (window.getComponentAt (badge.getBounds().getCentre()), &button);
}
