/*
 * Draws a one-line text bubble and fades it in and out with its own animator, telling change
 * listeners when it is shown or hidden. A click takes the same way out as fadeOut().
 */
#include "OrrelBubble.h"

#include "Fades.h"

namespace orrel
{
    namespace
    {
        constexpr int fadeMilliseconds = 300;
        constexpr float cornerSize = 4.0f;
    }

    OrrelBubble::OrrelBubble (float)
    {
        setAlwaysOnTop (true);
        setAlpha (0.0f);
        setVisible (false);
    }

    OrrelBubble::~OrrelBubble() = default;

    void OrrelBubble::setText (const juce::String& newText)
    {
        text = newText;
        repaint();
    }

    void OrrelBubble::setFont (const juce::Font& newFont)
    {
        if (newFont == font)
            return;

        font = newFont;
        repaint();
    }

    void OrrelBubble::fadeIn()
    {
        // Acts whenever the bubble is hidden, whatever alpha it was left with.
        animator.fadeIn (this, fadeMilliseconds);
        sendChangeMessage();
    }

    void OrrelBubble::fadeOut()
    {
        // No message goes out when nothing was hidden, so a click on a bubble that is still
        // transparent stays silent.
        if (fadeOutAndHide (animator, *this, fadeMilliseconds))
            sendChangeMessage();
    }

    void OrrelBubble::mouseDown (const juce::MouseEvent&)
    {
        fadeOut();
    }

    void OrrelBubble::paint (juce::Graphics& g)
    {
        // Half a pixel in from each side, the one-pixel outline drawn along this edge falls wholly
        // inside the bounds instead of being cut in half.
        const auto area = getLocalBounds().toFloat().reduced (0.5f);

        g.setColour (findColour (juce::BubbleComponent::backgroundColourId));
        g.fillRoundedRectangle (area, cornerSize);

        g.setColour (findColour (juce::BubbleComponent::outlineColourId));
        g.drawRoundedRectangle (area, cornerSize, 1.0f);

        g.setFont (font);
        g.setColour (findColour (juce::TooltipWindow::textColourId, true));
        g.drawFittedText (text, getLocalBounds(), juce::Justification::centred, 1);
    }
}
