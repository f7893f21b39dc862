#include "OrrelLookAndFeel.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace orrel
{
    namespace
    {
        struct PaletteEntry
        {
            int colourId;
            juce::uint32 argb;
        };

        // Everything not listed keeps the dark scheme of LookAndFeel_V4. The
        // translucent greys are fixed values, not derived at run time.
        constexpr PaletteEntry palette[] {
            { juce::PopupMenu::backgroundColourId, 0x00000000 },
            { juce::PopupMenu::textColourId, 0xff202020 },
            { juce::PopupMenu::highlightedBackgroundColourId, 0xffd2d2d2 },
            { juce::PopupMenu::highlightedTextColourId, 0xff151515 },
            { juce::PopupMenu::headerTextColourId, 0xff202020 },
            { juce::Label::textColourId, 0xff202020 },
            { juce::Label::textWhenEditingColourId, 0xff202020 },
            { juce::ComboBox::textColourId, 0xffd2d2d2 },
            { juce::ComboBox::arrowColourId, 0xffd2d2d2 },
            { juce::BubbleComponent::backgroundColourId, 0xf2d2d2d2 },
            { juce::BubbleComponent::outlineColourId, 0x73969696 },
            { juce::TooltipWindow::backgroundColourId, 0xffd2d2d2 },
            { juce::TooltipWindow::textColourId, 0xff202020 },
            { juce::TextButton::buttonColourId, 0x80d2d2d2 },
            { juce::TextButton::buttonOnColourId, 0xff3b3b3b },
            { juce::TextButton::textColourOffId, 0xff000000 },
            { juce::TextButton::textColourOnId, 0xff202020 },
            { juce::ToggleButton::textColourId, 0xff202020 },
            { juce::ToggleButton::tickColourId, 0xff202020 },
            { juce::TextEditor::backgroundColourId, 0x00000000 },
            { juce::TextEditor::textColourId, 0xff202020 },
            { juce::TextEditor::outlineColourId, 0x00000000 },
            { juce::TextEditor::focusedOutlineColourId, 0x00000000 },
            { juce::TextEditor::highlightColourId, 0xffa1a1a1 },
            { juce::TextEditor::highlightedTextColourId, 0xff181818 },
            { juce::CaretComponent::caretColourId, 0xff535353 },
            { juce::ScrollBar::thumbColourId, 0xffa1a1a1 },
            { juce::ListBox::backgroundColourId, 0x00000000 },
            { juce::ListBox::textColourId, 0xff202020 },
            { juce::Slider::thumbColourId, 0xff788593 },
            { juce::Slider::trackColourId, 0xff35495e },
            { juce::Slider::backgroundColourId, 0xff18191a },
        };

        // Combo boxes of these names use the larger font.
        constexpr const char* largeFontComboBoxNames[] { "SpringType", "NoiseType", "Type", "MaterialSwitch" };

        juce::Font fontFrom (const juce::Typeface::Ptr& typeface, float height, float kerning = 0.0f)
        {
            return juce::Font (typeface).withHeight (height).withExtraKerningFactor (kerning);
        }

        /** The two faces of the module, made once from the first fonts handed in. */
        struct SharedFaces
        {
            std::once_flag made;
            juce::Typeface::Ptr regular, bold;
        };

        SharedFaces& getSharedFaces()
        {
            static SharedFaces faces;
            return faces;
        }

        juce::Typeface::Ptr faceFrom (const OrrelLookAndFeel::EmbeddedData& font)
        {
            return juce::Typeface::createSystemTypefaceFor (font.data, font.size);
        }

        juce::Typeface::Ptr orDefaultFace (const juce::Typeface::Ptr& face)
        {
            return face != nullptr ? face : juce::Font().getTypefacePtr();
        }
    }

    OrrelLookAndFeel::OrrelLookAndFeel (Product productToDraw)
        : product (std::move (productToDraw))
    {
        auto& faces = getSharedFaces();
        std::call_once (faces.made,
                        [&] {
                            faces.regular = faceFrom (product.regularFont);
                            faces.bold = faceFrom (product.boldFont);
                        });

        // Alerts use the system's message box where the framework has one; on
        // Linux it draws its own alert window instead.
        setUsingNativeAlertWindows (true);

        for (const auto& entry : palette)
            setColour (entry.colourId, juce::Colour (entry.argb));
    }

    OrrelLookAndFeel::~OrrelLookAndFeel() = default;

    juce::Typeface::Ptr OrrelLookAndFeel::getRegularTypeface()
    {
        return orDefaultFace (getSharedFaces().regular);
    }

    juce::Typeface::Ptr OrrelLookAndFeel::getBoldTypeface()
    {
        return orDefaultFace (getSharedFaces().bold);
    }

    juce::Typeface::Ptr OrrelLookAndFeel::getTypefaceForFont (const juce::Font& font)
    {
        // Only plain bold maps to the bold face; bold italic has no face of its own.
        return font.getStyleFlags() == juce::Font::bold ? getBoldTypeface() : getRegularTypeface();
    }

    juce::Font OrrelLookAndFeel::getPopupMenuFont()
    {
        return fontFrom (getRegularTypeface(), 16.0f, 0.01f);
    }

    juce::Font OrrelLookAndFeel::getLabelFont (juce::Label& label)
    {
        const auto name = label.getName();

        if (name == "pluginName")
            return fontFrom (getBoldTypeface(), 27.0f, 0.01f);

        if (name == "ignoreFont")
            return label.getFont();

        // The label's own style picks the face; its size carries over in points,
        // since the embedded faces scale heights to points differently.
        const auto labelFont = label.getFont();
        return juce::Font (getTypefaceForFont (labelFont)).withPointHeight (labelFont.getHeightInPoints());
    }

    juce::Font OrrelLookAndFeel::getTextButtonFont (juce::TextButton&, int)
    {
        return fontFrom (getRegularTypeface(), 16.0f);
    }

    juce::Font OrrelLookAndFeel::getComboBoxFont (juce::ComboBox& box)
    {
        const auto name = box.getName();
        const auto isLarge = std::any_of (std::begin (largeFontComboBoxNames), std::end (largeFontComboBoxNames), [&] (const char* large) { return name == large; });
        return fontFrom (getRegularTypeface(), isLarge ? 16.0f : 14.0f, 0.01f);
    }

    juce::Font OrrelLookAndFeel::getSliderPopupFont (juce::Slider&)
    {
        // Names no typeface, so it is drawn in the framework's default face.
        return juce::Font (14.0f, juce::Font::plain).withExtraKerningFactor (0.01f);
    }
}
