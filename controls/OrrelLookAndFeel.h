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

        The library serves several of the maker's products and holds none of
        their data: a product hands in its name and the data it compiled in.
    */
    class OrrelLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        /** Bytes that a product compiled into its binary; they must outlive
            every look-and-feel made from them. */
        struct EmbeddedData
        {
            const void* data = nullptr;
            size_t size = 0;
        };

        /** What the look-and-feel needs of the product it draws. */
        struct Product
        {
            /** A few drawing details differ by product. */
            juce::String pluginName;
            /** TrueType data of the regular and the bold face. */
            EmbeddedData regularFont, boldFont;
            /** SVG of the resize corner, drawn in black, the colour replaced when drawn. */
            EmbeddedData cornerIcon;
            /** The padlock pictures of the controls' lock icons and lock menus. */
            LockArtwork lockArtwork;
        };

        explicit OrrelLookAndFeel (Product product);
        ~OrrelLookAndFeel() override;

        /** The embedded faces, shared by every instance in the module: made
            once, from the font data of the first look-and-feel constructed.
            Before that, the framework's default face. */
        static juce::Typeface::Ptr getRegularTypeface();
        static juce::Typeface::Ptr getBoldTypeface();

        /** Lays a tooltip text out in the menu font, wrapped into balanced
            lines no wider than 400 pixels. */
        juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

        /** The padlock pictures that the product handed in. */
        const LockArtwork& getLockArtwork() const noexcept { return product.lockArtwork; }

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
        bool isProduct (const char* name) const { return product.pluginName == name; }

        const Product product;

        /** How much a highlighted menu item's fill is darkened. */
        const float menuHighlightDarkening = 0.06f;
        /** Alpha of the menu background and item highlight, also the
            horizontal scale of a menu item's shortcut text. */
        const float menuOpacity = 1.0f;
        /** Vertical shift of the tick dot of a ticked menu item. */
        const float menuTickOffsetY = 0.0f;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelLookAndFeel)
    };
}
