#include "OrrelBubble.h"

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
        if (getAlpha() <= 0.0f)
            return;

        if (isShowing())
        {
            // A proxy image carries the fade; the bubble itself hides at once.
            animator.animateComponent (this, getBounds(), 0.0f, fadeMilliseconds, true, 1.0, 1.0);
        }
        else
        {
            // Hidden without a fade, the bubble ends as transparent as a new
            // one, so that the next fade-in starts from nothing. A fade-in still
            // running stops here; a fade-out already under way (the bubble is
            // hidden then) runs to its end.
            if (isVisible())
                animator.cancelAnimation (this, false);

            setAlpha (0.0f);
        }

        setVisible (false);
        sendChangeMessage();
    }

    void OrrelBubble::mouseDown (const juce::MouseEvent&)
    {
        fadeOut();
    }

    void OrrelBubble::paint (juce::Graphics& g)
    {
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
