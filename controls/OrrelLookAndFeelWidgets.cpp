#include "OrrelLookAndFeel.h"
#include "RecolouredDrawable.h"

namespace orrel
{
    namespace
    {
        constexpr float tooltipCornerSize = 3.0f;
        constexpr float tooltipMaxWidth = 400.0f;
    }

    //==============================================================================
    int OrrelLookAndFeel::getMinimumScrollbarThumbSize (juce::ScrollBar& scrollBar)
    {
        return 2 * juce::jmin (scrollBar.getWidth(), scrollBar.getHeight());
    }

    //==============================================================================
    void OrrelLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                 juce::Button& button,
                                                 const juce::Colour& backgroundColour,
                                                 bool isHighlighted,
                                                 bool isDown)
    {
        auto fill = backgroundColour.withMultipliedAlpha (button.isEnabled() ? 0.9f : 0.5f);

        if (isHighlighted)
            fill = fill.darker (0.15f);

        auto outline = findColour (juce::TextButton::textColourOffId);

        if (isDown)
            outline = outline.darker (0.2f);

        const auto width = button.getWidth() - 1;
        const auto height = button.getHeight() - 1;

        if (width <= 0 || height <= 0)
            return;

        // Corners next to a connected neighbour stay square.
        const auto left = button.isConnectedOnLeft();
        const auto right = button.isConnectedOnRight();
        const auto top = button.isConnectedOnTop();
        const auto bottom = button.isConnectedOnBottom();

        juce::Path body;
        body.addRoundedRectangle (0.5f, 0.5f, (float) width, (float) height, 6.0f, 6.0f, ! (left || top), ! (right || top), ! (left || bottom), ! (right || bottom));

        g.setColour (fill);
        g.fillPath (body);
        g.setColour (outline);
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }

    void OrrelLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
    {
        const auto font = getTextButtonFont (button, button.getHeight());
        g.setFont (font);

        const auto colourId = button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
        g.setColour (button.findColour (colourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

        const auto width = button.getWidth();
        const auto height = button.getHeight();
        const auto yIndent = juce::jmin (4, juce::roundToInt ((float) height * 0.5f));
        const auto leftIndent = juce::jmin (juce::jmin (width, height) / 8 + 2, juce::roundToInt (font.getHeight()));

        g.drawText (button.getButtonText(),
                    juce::Rectangle<float> ((float) leftIndent, (float) yIndent, (float) (width - 2 * leftIndent), (float) (height - 2 * yIndent)),
                    juce::Justification::centred,
                    true);
    }

    void OrrelLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool isDown)
    {
        if (button.hasKeyboardFocus (true))
        {
            g.setColour (button.findColour (juce::TextEditor::focusedOutlineColourId));
            g.drawRect (0, 0, button.getWidth(), button.getHeight());
        }

        const auto fontSize = juce::jmin ((float) button.getHeight() * 0.75f, 14.0f);
        const auto tickWidth = fontSize * 1.1f;

        drawTickBox (g,
                     button,
                     4.0f,
                     ((float) button.getHeight() - tickWidth) * 0.5f,
                     tickWidth,
                     tickWidth,
                     button.getToggleState(),
                     button.isEnabled(),
                     isHighlighted,
                     isDown);

        g.setColour (button.findColour (juce::ToggleButton::textColourId));

        auto font = juce::Font (getRegularTypeface()).withHeight (16.0f);

        if (isProduct ("Kestrab") || isProduct ("Lowrine"))
            font = font.withHeight (14.0f);

        g.setFont (font);

        if (! button.isEnabled())
            g.setOpacity (0.5f);

        const auto tickColumn = (int) tickWidth;
        g.drawFittedText (button.getButtonText(),
                          tickColumn + 5,
                          0,
                          button.getWidth() - tickColumn - 7,
                          button.getHeight(),
                          juce::Justification::centredLeft,
                          10);
    }

    void OrrelLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component&, float x, float y, float w, float h, bool ticked, bool, bool, bool)
    {
        // A round radio mark in the look-and-feel's own colours.
        const auto boxSize = w * 0.7f;
        const auto boxX = x - 2.0f;
        const auto boxY = y + 0.5f + (h - boxSize) * 0.5f;

        g.setColour (findColour (juce::ToggleButton::textColourId));
        g.drawEllipse (boxX, boxY, boxSize, boxSize, 1.0f);

        if (ticked)
        {
            const auto dotSize = juce::jmax (boxSize - 6.0f, 0.0f);
            g.setColour (findColour (juce::ToggleButton::tickColourId));
            g.fillEllipse (boxX + 3.0f, boxY + 3.0f, dotSize, dotSize);
        }
    }

    //==============================================================================
    juce::TextLayout OrrelLookAndFeel::layoutTooltipText (const juce::String& text, juce::Colour colour)
    {
        juce::AttributedString string;
        string.setJustification (juce::Justification::centred);
        string.setWordWrap (juce::AttributedString::byWord);
        string.append (text, getPopupMenuFont(), colour);

        juce::TextLayout layout;
        layout.createLayoutWithBalancedLineLengths (string, tooltipMaxWidth);
        return layout;
    }

    juce::Rectangle<int> OrrelLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos, juce::Rectangle<int> parentArea)
    {
        const auto layout = layoutTooltipText (tipText, juce::Colours::black);
        const auto width = (int) layout.getWidth() + 18;
        const auto height = (int) layout.getHeight() + 9;

        // The tip opens away from the nearer edges of the area, so it stays clear of the mouse.
        const auto x = screenPos.x > parentArea.getX() + parentArea.getWidth() / 2 ? screenPos.x - width - 12 : screenPos.x + 24;
        const auto y = screenPos.y > parentArea.getY() + parentArea.getHeight() / 2 ? screenPos.y - height - 6 : screenPos.y + 6;

        return juce::Rectangle<int> (x, y, width, height).constrainedWithin (parentArea);
    }

    void OrrelLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
    {
        const juce::Rectangle<float> area (0.0f, 0.0f, (float) width, (float) height);

        g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
        g.fillRoundedRectangle (area, tooltipCornerSize);

        g.setColour (findColour (juce::TooltipWindow::outlineColourId));
        g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax ((float) width - 1.0f, 0.0f), juce::jmax ((float) height - 1.0f, 0.0f), tooltipCornerSize, 1.0f);

        layoutTooltipText (text, findColour (juce::TooltipWindow::textColourId)).draw (g, area);
    }

    //==============================================================================
    void OrrelLookAndFeel::drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool)
    {
        const auto base = isProduct ("Tandrel") ? juce::Colour (0xff555555) : juce::Colour (0xffd3d3d3);
        const auto colour = isMouseOver ? base : base.withAlpha ((juce::uint8) 0x4c);

        auto icon = makeRecolouredDrawable (product.cornerIcon.data, product.cornerIcon.size, colour);

        if (icon == nullptr)
            return;

        if (w - 4 > 0 && h - 4 > 0)
            icon->setTransformToFit ({ 2.0f, 2.0f, (float) (w - 4), (float) (h - 4) }, juce::RectanglePlacement::stretchToFit);

        icon->draw (g, 1.0f);
    }

    void OrrelLookAndFeel::drawResizableFrame (juce::Graphics&, int, int, const juce::BorderSize<int>&)
    {
        // The window's edges carry no frame.
    }
}
