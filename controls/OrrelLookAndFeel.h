#pragma once

#include "ParameterLock.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** The look-and-feel of every window and control of the product.

        Light grey menus, tooltips and bubbles with dark grey text, and the two
        embedded Open Sans faces. It is never installed as the framework's
        default: owners attach it to their components, and only fonts made from
        its two typefaces carry Open Sans.
    */
    class OrrelLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        OrrelLookAndFeel();
        ~OrrelLookAndFeel() override;

        /** The embedded faces, created on first use and shared by every
            instance in the module. */
        static juce::Typeface::Ptr getRegularTypeface();
        static juce::Typeface::Ptr getBoldTypeface();

        /** Lays a tooltip text out in the menu font, wrapped into balanced
            lines no wider than 400 pixels. */
        juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

        /** The padlock pictures of the controls' lock icons and lock menus,
            which the product hands over; empty until then. */
        void setLockArtwork (LockArtwork newArtwork) { lockArtwork = std::move (newArtwork); }
        const LockArtwork& getLockArtwork() const noexcept { return lockArtwork; }

        //==============================================================================
        int getMinimumScrollbarThumbSize (juce::ScrollBar&) override;
        juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

        //==============================================================================
        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
        juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
        void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;
        void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked, bool isEnabled, bool isHighlighted, bool isDown) override;

        //==============================================================================
        void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
        void drawPopupMenuItem (juce::Graphics&,
                                const juce::Rectangle<int>& area,
                                bool isSeparator,
                                bool isActive,
                                bool isHighlighted,
                                bool isTicked,
                                bool hasSubMenu,
                                const juce::String& text,
                                const juce::String& shortcutKeyText,
                                const juce::Drawable* icon,
                                const juce::Colour* textColour) override;
        void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area, const juce::String& sectionName) override;
        juce::Font getPopupMenuFont() override;
        void drawPopupMenuUpDownArrow (juce::Graphics&, int width, int height, bool isScrollUpArrow) override;
        int getDefaultMenuBarHeight() override;
        juce::Component* getParentComponentForMenuOptions (const juce::PopupMenu::Options&) override;
        int getPopupMenuBorderSize() override;

        //==============================================================================
        void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
        juce::Font getComboBoxFont (juce::ComboBox&) override;
        void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
        juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

        //==============================================================================
        juce::Font getLabelFont (juce::Label&) override;
        juce::Font getSliderPopupFont (juce::Slider&) override;

        //==============================================================================
        void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;
        void drawResizableFrame (juce::Graphics&, int w, int h, const juce::BorderSize<int>&) override;

        //==============================================================================
        juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos, juce::Rectangle<int> parentArea) override;
        void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    private:
        /** How much a highlighted menu item's fill is darkened. */
        const float menuHighlightDarkening = 0.06f;
        /** Alpha of the menu background and item highlight, also the
            horizontal scale of a menu item's shortcut text. */
        const float menuOpacity = 1.0f;
        /** Vertical shift of the tick dot of a ticked menu item. */
        const float menuTickOffsetY = 0.0f;

        LockArtwork lockArtwork;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelLookAndFeel)
    };
}
