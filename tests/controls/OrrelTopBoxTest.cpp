/*
 * Pins down a top box's starting corner size and colours, and that neither the box nor a child on
 * it is found when a window looks up the component at a point.
 */
#include <controls/OrrelTopBox.h>

#include <gtest/gtest.h>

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
    window.setVisible (true);
    window.addAndMakeVisible (beneath);
    window.addAndMakeVisible (panel);
    beneath.setBounds (0, 0, 200, 100);
    panel.setBounds (10, 10, 100, 40);
    panel.addAndMakeVisible (onPanel);
    onPanel.setBounds (0, 0, 50, 40);

    // The child spans x 10 to 59 of the window, so the first point hits it and the second bare
    // panel.
    EXPECT_EQ (window.getComponentAt (20, 20), &beneath);
    EXPECT_EQ (window.getComponentAt (80, 20), &beneath);
}
