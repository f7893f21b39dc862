/*
 * Draws popup menus and reduces combo boxes to their text. A combo box's options name the box as
 * the target component, and that target then decides which component the menu opens in. An item is
 * drawn in a shrinking width: the highlight first, then the icon or tick column and the submenu
 * arrow, and last the text and shortcut in what is left.
 */
#include "OrrelLookAndFeel.h"

namespace orrel
{
    namespace
    {
        // Outline of every menu window: the light grey of the bubbles' outline.
        constexpr juce::uint32 menuOutlineArgb = 0x73969696;

        // Opacity of everything an inactive menu item draws after its highlight.
        constexpr float inactiveOpacity = 0.3f;

        // Stops at the top of the hierarchy: asked for 4 levels where only 3 parents exist, it
        // returns null. With 0 levels it returns the component itself.
        juce::Component* ancestor (juce::Component* component, int levels)
        {
            for (int i = 0; i < levels && component != nullptr; ++i)
                component = component->getParentComponent();

            return component;
        }
    }

    //==============================================================================
    juce::Component* OrrelLookAndFeel::getParentComponentForMenuOptions (const juce::PopupMenu::Options& options)
    {
        // Menus open inside the plug-in window rather than as desktop windows.
        // A material switch sits four levels deep in its panel, and its menu
        // belongs to that panel's owner.
        if (auto* target = options.getTargetComponent())
        {
            if (target->getName() == "MaterialSwitch")
                if (auto* owner = ancestor (target, 4))
                    return owner;

            if (auto* parent = target->getParentComponent())
                return parent;
        }

        // Reached without a target or with one that has no parent. A null here lets JUCE open the
        // menu as a desktop window.
        return options.getParentComponent();
    }

    int OrrelLookAndFeel::getPopupMenuBorderSize()
    {
        return 2;
    }

    int OrrelLookAndFeel::getDefaultMenuBarHeight()
    {
        return 24;
    }

    void OrrelLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
    {
        const juce::Rectangle<float> area (0.0f, 0.0f, (float) width, (float) height);

        // The palette's menu background is fully transparent, so the fill borrows the highlight
        // colour, made opaque by menuOpacity.
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId).withAlpha (menuOpacity));
        g.fillRoundedRectangle (area, 2.0f);

        g.setColour (juce::Colour (menuOutlineArgb));
        g.drawRoundedRectangle (area, 2.0f, 1.0f);
    }

    void OrrelLookAndFeel::drawPopupMenuItem (juce::Graphics& g,
                                              const juce::Rectangle<int>& area,
                                              bool isSeparator,
                                              bool isActive,
                                              bool isHighlighted,
                                              bool isTicked,
                                              bool hasSubMenu,
                                              const juce::String& text,
                                              const juce::String& shortcutKeyText,
                                              const juce::Drawable* icon,
                                              const juce::Colour* textColour)
    {
        const auto font = getPopupMenuFont();
        g.setFont (font);

        if (isSeparator)
        {
            const auto height = juce::jmax (area.getHeight(), 0);
            const auto lineY = juce::jmin (height, juce::roundToInt ((float) height * 0.5f - 0.5f));

            // 0x4c is 76 of 255, about 30 % alpha. The cast picks the 8-bit overload of
            // withAlpha(); a plain int would be ambiguous with the float one.
            g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha ((juce::uint8) 0x4c));
            g.fillRect (area.getX() + 5, area.getY() + lineY, juce::jmax (area.getWidth() - 10, 0), juce::jmin (1, height - lineY));
            return;
        }

        // The item's area inset by one pixel on every side.
        const auto rx = (float) area.getX() + 1.0f;
        const auto ry = (float) area.getY() + 1.0f;
        const auto rw = juce::jmax ((float) area.getWidth() - 2.0f, 0.0f);
        const auto rh = juce::jmax ((float) area.getHeight() - 2.0f, 0.0f);

        auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);

        if (isHighlighted)
        {
            // Background and highlight start from the same grey, so the darkening alone sets the
            // item apart: 210 / 1.06 gives 198 per channel.
            g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId).darker (menuHighlightDarkening).withAlpha (menuOpacity));
            // The position is not offset by the area's corner, so it fits an area that starts at
            // 0, 0. A 200 x 24 item has rw 198 and rh 22, and its highlight spans x 5 to 195 and y
            // 3 to 21.
            g.fillRoundedRectangle (5.0f, 3.0f, rw - 8.0f, rh - 4.0f, 3.0f);
            colour = findColour (juce::PopupMenu::highlightedTextColourId);
        }

        g.setColour (colour);

        // An inactive item keeps its full highlight but draws its content at
        // 30 % opacity, which replaces the text colour's own alpha.
        if (! isActive)
            g.setOpacity (inactiveOpacity);

        // A square column at the left, kept free even without icon or tick so that texts line up.
        // It cannot exceed rw, which keeps the text width from going negative.
        const auto iconColumn = juce::jmin (rw, rh);

        // An icon wins over the tick: an item with both shows no dot.
        if (icon != nullptr)
        {
            // A drawable paints in its own colours, out of reach of the
            // graphics opacity: below 1 it is drawn through a layer instead.
            icon->drawWithin (g,
                              { rx + 8.0f, ry + 4.0f, juce::jmax (iconColumn - 8.0f, 0.0f), juce::jmax (rh - 8.0f, 0.0f) },
                              juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                              isActive ? 1.0f : inactiveOpacity);
        }
        else if (isTicked)
        {
            // In the 200 x 24 item the dot starts at x 0.5 * 20 + 4 = 14 and y 0.5 * 20 - 2 = 8,
            // so its 6 pixels are centred on y 11.
            g.fillEllipse (0.5f * juce::jmax (iconColumn - 2.0f, 0.0f) + 4.0f,
                           0.5f * juce::jmax (rh - 2.0f, 0.0f) - 2.0f + menuTickOffsetY,
                           6.0f,
                           6.0f);
        }

        auto textWidth = rw - iconColumn;

        if (hasSubMenu)
        {
            const auto arrowHeight = 0.65f * font.getAscent();
            const auto arrowWidth = juce::jmin (textWidth, (float) (int) arrowHeight);
            const auto arrowX = rx + rw - arrowWidth - 5.0f;
            const auto centreY = ry + rh * 0.5f;

            juce::Path arrow;
            arrow.addTriangle (arrowX, centreY - arrowHeight * 0.5f, arrowX, centreY + arrowHeight * 0.5f, arrowX + 0.6f * arrowHeight, centreY);
            g.fillPath (arrow);

            textWidth -= arrowWidth;
        }

        // Pays for the 7 pixel gap before the text and 2 pixels at the right. The 200 x 24 item
        // without an arrow keeps 198 - 22 - 9 = 167, starting at x 30.
        textWidth -= juce::jmin (textWidth, 9.0f);
        const auto textX = rx + iconColumn + 7.0f;

        g.drawFittedText (text,
                          juce::roundToInt (textX),
                          juce::roundToInt (ry + 1.0f),
                          juce::roundToInt (textWidth),
                          juce::roundToInt (rh),
                          juce::Justification::centredLeft,
                          1);

        if (shortcutKeyText.isNotEmpty())
        {
            // A copy at three quarters of the size, 12 for the 16 pixel menu font, leaves the
            // item's own font unchanged.
            auto shortcutFont = font;
            shortcutFont.setHeight (font.getHeight() * 0.75f);
            shortcutFont.setHorizontalScale (menuOpacity);
            g.setFont (shortcutFont);
            g.drawText (shortcutKeyText, juce::Rectangle<float> (textX, ry + 1.0f, textWidth, rh), juce::Justification::centredRight, true);
        }
    }

    void OrrelLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area, const juce::String& sectionName)
    {
        g.setFont (juce::Font (getBoldTypeface()).withHeight (16.0f));
        g.setColour (findColour (juce::PopupMenu::headerTextColourId));
        // The text sits at the bottom of the upper 80 %: a header 30 pixels high uses 24 and
        // leaves 6 below.
        g.drawFittedText (sectionName,
                          area.getX() + 12,
                          area.getY(),
                          area.getWidth() - 16,
                          (int) ((float) area.getHeight() * 0.8f),
                          juce::Justification::bottomLeft,
                          1);
    }

    void OrrelLookAndFeel::drawPopupMenuUpDownArrow (juce::Graphics&, int, int, bool)
    {
        // Long menus scroll without arrows.
    }

    //==============================================================================
    void OrrelLookAndFeel::drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&)
    {
        // A combo box shows only its text: no box, outline or arrow.
    }

    void OrrelLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
    {
        // The text takes the whole width, as no arrow is drawn.
        label.setBounds (1, 1, box.getWidth(), box.getHeight() - 2);
        // getLabelFont() takes the drawn size from the label, so the size chosen by the box's name
        // has to be stored there.
        label.setFont (getComboBoxFont (box));
        label.repaint();
    }

    juce::PopupMenu::Options OrrelLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
    {
        // The target is what getParentComponentForMenuOptions() starts from. The label is 2 pixels
        // lower than the box, so a box 24 high gets menu items of 22.
        return juce::PopupMenu::Options()
            .withTargetComponent (&box)
            .withMinimumWidth (box.getWidth())
            .withMaximumNumColumns (box.getName() == "NoiseType" ? 2 : 1)
            .withStandardItemHeight (label.getHeight());
    }
}
