/*
 * Paints a popup box into an image and samples its fill, outline, one corner and the space
 * outside. The colours are set on the owner's look-and-feel, so the box has to look them up
 * through the owner.
 */
#include "PaintingSupport.h"

#include <controls/PopupBox.h>

#include <gtest/gtest.h>

TEST (PopupBox, FillsAndOutlinesTheAreaInTheBubbleColoursWithRoundedCorners)
{
    // The colours come from the owner's look-and-feel.
    juce::LookAndFeel_V4 lookAndFeel;
    lookAndFeel.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff00ff00));
    lookAndFeel.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffff0000));
    juce::Component owner;
    owner.setLookAndFeel (&lookAndFeel);

    // The half pixel offset centres the edge lines on pixel row and column 10, so a one pixel
    // outline fills them completely and can be matched as pure red.
    const juce::Rectangle<float> area { 10.5f, 10.5f, 100.0f, 60.0f };
    const auto image = testing_support::paintInto (120, 80, [&] (juce::Graphics& g) { orrel::paintPopupBox (g, owner, area); });
    owner.setLookAndFeel (nullptr);

    using testing_support::coloursNear;
    EXPECT_TRUE (coloursNear (image.getPixelAt (60, 40), 0xff00ff00)) << "the fill";
    EXPECT_TRUE (coloursNear (image.getPixelAt (60, 10), 0xffff0000)) << "the outline along the top";
    EXPECT_TRUE (coloursNear (image.getPixelAt (10, 40), 0xffff0000)) << "the outline along the left";
    EXPECT_EQ (image.getPixelAt (11, 11).getAlpha(), 0) << "the corner is rounded off";
    EXPECT_EQ (image.getPixelAt (60, 75).getAlpha(), 0) << "nothing outside the area";
}
