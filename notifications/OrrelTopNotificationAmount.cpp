/*
 * Draws a count as a small filled box, and leaves the component blank for 0 or less.
 */
#include "OrrelTopNotificationAmount.h"

#include <controls/OrrelLookAndFeel.h>

namespace orrel
{
    OrrelTopNotificationAmount::OrrelTopNotificationAmount()
    {
        setInterceptsMouseClicks (false, false);
    }

    OrrelTopNotificationAmount::~OrrelTopNotificationAmount() = default;

    void OrrelTopNotificationAmount::setAmount (int n)
    {
        setSize (11, 16);
        amount = n;
        // setSize repaints only when the size changes, so a new number in a badge of unchanged
        // size needs this call.
        repaint();
    }

    void OrrelTopNotificationAmount::paint (juce::Graphics& g)
    {
        if (amount <= 0)
            return;

        // One pixel is left free on each side: 11 x 16 gives a 9 x 14 box. The jmax keeps a tiny
        // component from yielding a negative size.
        const auto box = juce::Rectangle<float> (1.0f, 1.0f, (float) juce::jmax (0, getWidth() - 2), (float) juce::jmax (0, getHeight() - 2));
        g.setColour (fillColour);
        g.fillRoundedRectangle (box, (float) cornerSize);

        g.setColour (textColour);
        g.setFont (juce::Font (OrrelLookAndFeel::getRegularTypeface()).withHeight (12.0f));
        g.drawText (juce::String (amount),
                    juce::Rectangle<int> (2, 2, juce::jmax (0, getWidth() - 4), juce::jmax (0, getHeight() - 4)),
                    juce::Justification::centred,
                    true);
    }
}
