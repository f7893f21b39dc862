/*
 * Checks the fonts and colours that OrrelLookAndFeel hands out, largely by walking tables of
 * cases. askFont builds a throwaway component for a row and calls the matching font method, while
 * FontRecorder sits under a juce::Graphics and notes the fonts that drawing methods really set.
 * Faces are compared by typeface pointer, which works because the instances share the two embedded
 * typefaces, and one test guards that sharing. Another makes sure that the framework's default
 * look-and-feel stays untouched. The palette tests compare colours exactly, as no painting is
 * involved.
 */
#include <controls/OrrelLookAndFeel.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/ProductLook.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
    using orrel::OrrelLookAndFeel;

    // Selects which font method askFont calls for a row; a new value needs a case there, or the
    // row gets a default font.
    enum class Asker
    {
        label,
        comboBox,
        textButton,
        popupMenu,
        sliderPopup
    };

    // regular and bold are checked against one exact typeface; framework is checked only by
    // exclusion, since the system's face differs between machines.
    enum class Face
    {
        regular,
        bold,
        framework // resolved by the framework's default look-and-feel, not embedded
    };

    // Fonts that name no typeface resolve to the framework's system face.
    const juce::Font serifFont { "DejaVu Serif", 22.0f, juce::Font::plain };
    // The labels' own sizes of 22, 20 and 18 differ from the fixed heights 27, 16 and 14 in the
    // table, so a size that carries over cannot be mistaken for a fixed one.
    const juce::Font plainFont { 20.0f, juce::Font::plain };
    const juce::Font boldFont { 18.0f, juce::Font::bold };
    const juce::Font boldItalicFont { 18.0f, juce::Font::bold | juce::Font::italic };

    // Label rows must set ownFont, which askFont dereferences, and so must rows with a height of
    // 0, whose expected size is taken from it. Other rows may leave it null.
    struct FontCase
    {
        const char* what;
        Asker asker;
        const char* componentName;
        /** A label's own font; a text button's height is taken from its size. */
        const juce::Font* ownFont;
        int buttonHeight;
        Face face;
        /** The expected height, or 0 when the label's own size must carry over in points. */
        float height;
        // A fraction of the font height added between glyphs: 0.01 at height 16 is 0.16 pixels.
        float kerning;
    };

    // Component names count in full and with case: "pluginName" gets the title font of height 27,
    // while "pluginNameLabel" and "PluginName" keep their own size. In the same way a combo box
    // named "Type" gives 16 and one named "type" 14.
    const FontCase fontCases[] {
        { "window title label", Asker::label, "pluginName", &serifFont, 0, Face::bold, 27.0f, 0.01f },
        { "name only beginning with the title's", Asker::label, "pluginNameLabel", &plainFont, 0, Face::regular, 0.0f, 0.0f },
        { "title name with a capital", Asker::label, "PluginName", &plainFont, 0, Face::regular, 0.0f, 0.0f },
        { "label keeping its font", Asker::label, "ignoreFont", &serifFont, 0, Face::framework, 22.0f, 0.0f },
        { "bold label", Asker::label, "caption", &boldFont, 0, Face::bold, 0.0f, 0.0f },
        { "bold italic label", Asker::label, "caption", &boldItalicFont, 0, Face::regular, 0.0f, 0.0f },
        { "combo box Type", Asker::comboBox, "Type", nullptr, 0, Face::regular, 16.0f, 0.01f },
        { "combo box NoiseType", Asker::comboBox, "NoiseType", nullptr, 0, Face::regular, 16.0f, 0.01f },
        { "combo box MaterialSwitch", Asker::comboBox, "MaterialSwitch", nullptr, 0, Face::regular, 16.0f, 0.01f },
        { "combo box type in lower case", Asker::comboBox, "type", nullptr, 0, Face::regular, 14.0f, 0.01f },
        { "unnamed combo box", Asker::comboBox, "", nullptr, 0, Face::regular, 14.0f, 0.01f },
        { "low text button", Asker::textButton, "", nullptr, 10, Face::regular, 16.0f, 0.0f },
        { "tall text button", Asker::textButton, "", nullptr, 60, Face::regular, 16.0f, 0.0f },
        { "popup menu", Asker::popupMenu, "", nullptr, 0, Face::regular, 16.0f, 0.01f },
        { "slider popup", Asker::sliderPopup, "", nullptr, 0, Face::framework, 14.0f, 0.01f },
    };

    // Returns the font by value, so it outlives the component built here. The component has no
    // look-and-feel attached; the method is called on the one passed in.
    juce::Font askFont (OrrelLookAndFeel& lookAndFeel, const FontCase& fontCase)
    {
        switch (fontCase.asker)
        {
            case Asker::label:
            {
                juce::Label label (fontCase.componentName);
                label.setFont (*fontCase.ownFont);
                return lookAndFeel.getLabelFont (label);
            }
            case Asker::comboBox:
            {
                juce::ComboBox box (fontCase.componentName);
                return lookAndFeel.getComboBoxFont (box);
            }
            case Asker::textButton:
            {
                juce::TextButton button (fontCase.componentName);
                button.setSize (80, fontCase.buttonHeight);
                return lookAndFeel.getTextButtonFont (button, fontCase.buttonHeight);
            }
            case Asker::popupMenu:
                return lookAndFeel.getPopupMenuFont();
            case Asker::sliderPopup:
            {
                juce::Slider slider (fontCase.componentName);
                return lookAndFeel.getSliderPopupFont (slider);
            }
        }

        return {};
    }

    /** A renderer that keeps every font it is given, glyph runs included. */
    struct FontRecorder : juce::LowLevelGraphicsSoftwareRenderer
    {
        using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

        void setFont (const juce::Font& font) override
        {
            // Fonts are kept in call order, repeats included, so that getLast gives the font in
            // force at the end of the drawing.
            fonts.add (font);
            // Without the forwarded call the renderer would go on drawing with its former font.
            juce::LowLevelGraphicsSoftwareRenderer::setFont (font);
        }

        juce::Array<juce::Font> fonts;
    };

    struct DrawnFontCase
    {
        const char* what;
        std::function<void (OrrelLookAndFeel&, juce::Graphics&)> draw;
        Face face;
        /** Height and kerning of the last font set, the one the text ends in. */
        float height;
        float kerning;
    };

    // In the shortcut row the item text "Save" is drawn as well; the expected height of 12 belongs
    // to the shortcut, so its font has to be the last one set.
    const DrawnFontCase drawnFontCases[] {
        { "menu section header", [] (OrrelLookAndFeel& lookAndFeel, juce::Graphics& g) { lookAndFeel.drawPopupMenuSectionHeader (g, { 0, 0, 200, 30 }, "Presets"); }, Face::bold, 16.0f, 0.0f },
        { "menu item shortcut", [] (OrrelLookAndFeel& lookAndFeel, juce::Graphics& g) { lookAndFeel.drawPopupMenuItem (g, { 0, 0, 200, 24 }, false, true, false, false, false, "Save", "Ctrl+S", nullptr, nullptr); }, Face::regular, 12.0f, 0.01f },
        { "toggle text", [] (OrrelLookAndFeel& lookAndFeel, juce::Graphics& g) {
             juce::ToggleButton button ("Sync");
             button.setSize (100, 20);
             lookAndFeel.drawToggleButton (g, button, false, false);
         },
          Face::regular,
          16.0f,
          0.0f },
        { "tooltip text", [] (OrrelLookAndFeel& lookAndFeel, juce::Graphics& g) { lookAndFeel.drawTooltip (g, "Bypass", 140, 30); }, Face::regular, 16.0f, 0.01f },
    };
}

TEST (LookAndFeelFonts, PicksFaceSizeAndKerningByComponent)
{
    OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    // Both faces carry the same family name, so comparing names could not tell them apart; the
    // pointers can.
    const auto regular = OrrelLookAndFeel::getRegularTypeface();
    const auto bold = OrrelLookAndFeel::getBoldTypeface();

    for (const auto& fontCase : fontCases)
    {
        SCOPED_TRACE (fontCase.what);
        const auto font = askFont (lookAndFeel, fontCase);
        const auto typeface = font.getTypefacePtr();

        switch (fontCase.face)
        {
            case Face::regular:
                EXPECT_EQ (typeface, regular);
                break;
            case Face::bold:
                EXPECT_EQ (typeface, bold);
                break;
            case Face::framework:
                EXPECT_NE (typeface, regular);
                EXPECT_NE (typeface, bold);
                break;
        }

        // The same size in points gives different heights in different typefaces, so once the face
        // is swapped only the point size can be compared for a size that carries over.
        if (fontCase.height > 0.0f)
            EXPECT_FLOAT_EQ (font.getHeight(), fontCase.height);
        else
            EXPECT_NEAR (font.getHeightInPoints(), fontCase.ownFont->getHeightInPoints(), 1.0e-3f);

        EXPECT_FLOAT_EQ (font.getExtraKerningFactor(), fontCase.kerning);
    }
}

// Fonts made while drawing must come from the embedded faces too: one built by
// family name would look the same only where Open Sans happens to be installed.
TEST (LookAndFeelFonts, DrawingOverridesUseTheEmbeddedFaces)
{
    OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };

    for (const auto& drawn : drawnFontCases)
    {
        SCOPED_TRACE (drawn.what);
        // The 200 x 40 image holds the largest area drawn, 200 x 30. The recorder writes into it,
        // so it is declared after the image and destroyed first.
        juce::Image image (juce::Image::ARGB, 200, 40, true, juce::SoftwareImageType());
        FontRecorder recorder (image);

        {
            juce::Graphics g (recorder);
            drawn.draw (lookAndFeel, g);
        }

        // With no font recorded the loop below would pass without checking anything.
        ASSERT_FALSE (recorder.fonts.isEmpty());
        const auto face = drawn.face == Face::bold ? OrrelLookAndFeel::getBoldTypeface() : OrrelLookAndFeel::getRegularTypeface();

        // Fonts set along the way count too, so one fallback face fails the row even if the last
        // font is right.
        for (const auto& font : recorder.fonts)
            EXPECT_EQ (font.getTypefacePtr(), face);

        EXPECT_FLOAT_EQ (recorder.fonts.getLast().getHeight(), drawn.height);
        EXPECT_FLOAT_EQ (recorder.fonts.getLast().getExtraKerningFactor(), drawn.kerning);
    }
}

TEST (LookAndFeelFonts, IgnoredFontKeepsItsOwnTypefaceName)
{
    OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    juce::Label label ("ignoreFont");
    label.setFont (serifFont);

    EXPECT_EQ (lookAndFeel.getLabelFont (label), serifFont);
    EXPECT_EQ (lookAndFeel.getLabelFont (label).getTypefaceName(), "DejaVu Serif");
}

TEST (LookAndFeelFonts, MapsOnlyPlainBoldToTheBoldFace)
{
    struct StyleCase
    {
        const char* what;
        juce::Font font;
        bool bold;
    };

    // The bold face needs the bold flag and no other: adding italic or underline leads to the
    // regular face. The family name plays no part, so a bold "DejaVu Serif" gives the embedded
    // bold face as well.
    const StyleCase cases[] {
        { "plain", juce::Font (12.0f, juce::Font::plain), false },
        { "bold", juce::Font (12.0f, juce::Font::bold), true },
        { "bold with another family name", juce::Font ("DejaVu Serif", 12.0f, juce::Font::bold), true },
        { "italic", juce::Font (12.0f, juce::Font::italic), false },
        { "bold italic", juce::Font (12.0f, juce::Font::bold | juce::Font::italic), false },
        { "bold underlined", juce::Font (12.0f, juce::Font::bold | juce::Font::underlined), false },
    };

    OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };

    for (const auto& styleCase : cases)
    {
        SCOPED_TRACE (styleCase.what);
        EXPECT_EQ (lookAndFeel.getTypefaceForFont (styleCase.font),
                   styleCase.bold ? OrrelLookAndFeel::getBoldTypeface() : OrrelLookAndFeel::getRegularTypeface());
    }
}

TEST (LookAndFeelFonts, EveryInstanceSharesTheTwoEmbeddedFaces)
{
    // Holding both pointers keeps the faces alive for the whole test, so an equal address later
    // means the same object and not a new one in reused memory.
    const auto regular = OrrelLookAndFeel::getRegularTypeface();
    const auto bold = OrrelLookAndFeel::getBoldTypeface();

    ASSERT_NE (regular, nullptr);
    ASSERT_NE (bold, nullptr);
    EXPECT_EQ (regular->getName(), "Open Sans");
    EXPECT_EQ (bold->getName(), "Open Sans");
    EXPECT_EQ (regular->getStyle(), "Regular");
    EXPECT_EQ (bold->getStyle(), "Bold");

    // Each look-and-feel is destroyed before the next is built; the faces fetched from the later
    // ones must still be the same objects, not reloaded copies.
    for (int instance = 0; instance < 3; ++instance)
    {
        OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
        EXPECT_EQ (lookAndFeel.getPopupMenuFont().getTypefacePtr(), regular);
        EXPECT_EQ (OrrelLookAndFeel::getRegularTypeface(), regular);
        EXPECT_EQ (OrrelLookAndFeel::getBoldTypeface(), bold);
    }

    // Real outlines were loaded: the bold face sets the same word wider.
    const auto width = [] (const juce::Typeface::Ptr& face) { return juce::Font (face).withHeight (16.0f).getStringWidthFloat ("Driftwell"); };
    // A lower bound that a face with empty, zero-width glyphs would miss.
    EXPECT_GT (width (regular), 30.0f);
    EXPECT_GT (width (bold), width (regular));
}

TEST (LookAndFeelFonts, IsNeverTheFrameworkDefault)
{
    OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    const DriftwellAudioProcessor processor;
    // Fetched after the look-and-feel and the processor exist, so a constructor that installed its
    // own as the default would be noticed.
    auto& frameworkDefault = juce::LookAndFeel::getDefaultLookAndFeel();

    // A null pointer would differ from the default as well, so the comparison further down means
    // something only after this check.
    ASSERT_NE (processor.lookAndFeel, nullptr);
    EXPECT_NE (&frameworkDefault, &lookAndFeel);
    EXPECT_NE (&frameworkDefault, processor.lookAndFeel.get());

    // Nor was Open Sans made the default face: fonts naming no typeface keep the system's.
    for (const auto& font : { juce::Font (14.0f), juce::Font (14.0f, juce::Font::bold) })
    {
        const auto typeface = font.getTypefacePtr();
        EXPECT_NE (typeface, OrrelLookAndFeel::getRegularTypeface());
        EXPECT_NE (typeface, OrrelLookAndFeel::getBoldTypeface());
        // The name check catches a second copy of the embedded face, which the two pointer checks
        // would let through.
        EXPECT_NE (typeface->getName(), "Open Sans");
    }
}

//==============================================================================
namespace
{
    struct PaletteRow
    {
        const char* what;
        int colourId;
        juce::uint32 argb;
    };

    // Alpha comes first in these values: 0x00 is fully transparent, 0x80 about half, 0x73 about 45
    // % and 0xf2 about 95 %. An entry with alpha 0 is still a colour that was set, so it is tested
    // like the rest.
    const PaletteRow paletteRows[] {
        { "menu background", juce::PopupMenu::backgroundColourId, 0x00000000 },
        { "menu text", juce::PopupMenu::textColourId, 0xff202020 },
        { "menu highlight", juce::PopupMenu::highlightedBackgroundColourId, 0xffd2d2d2 },
        { "menu highlighted text", juce::PopupMenu::highlightedTextColourId, 0xff151515 },
        { "menu header", juce::PopupMenu::headerTextColourId, 0xff202020 },
        { "label text", juce::Label::textColourId, 0xff202020 },
        { "label editing", juce::Label::textWhenEditingColourId, 0xff202020 },
        { "combo text", juce::ComboBox::textColourId, 0xffd2d2d2 },
        { "combo arrow", juce::ComboBox::arrowColourId, 0xffd2d2d2 },
        { "bubble fill", juce::BubbleComponent::backgroundColourId, 0xf2d2d2d2 },
        { "bubble outline", juce::BubbleComponent::outlineColourId, 0x73969696 },
        { "tooltip fill", juce::TooltipWindow::backgroundColourId, 0xffd2d2d2 },
        { "tooltip text", juce::TooltipWindow::textColourId, 0xff202020 },
        { "text button", juce::TextButton::buttonColourId, 0x80d2d2d2 },
        { "text button on", juce::TextButton::buttonOnColourId, 0xff3b3b3b },
        { "text button text off", juce::TextButton::textColourOffId, 0xff000000 },
        { "text button text on", juce::TextButton::textColourOnId, 0xff202020 },
        { "toggle text", juce::ToggleButton::textColourId, 0xff202020 },
        { "toggle tick", juce::ToggleButton::tickColourId, 0xff202020 },
        { "editor background", juce::TextEditor::backgroundColourId, 0x00000000 },
        { "editor text", juce::TextEditor::textColourId, 0xff202020 },
        { "editor outline", juce::TextEditor::outlineColourId, 0x00000000 },
        { "editor focused outline", juce::TextEditor::focusedOutlineColourId, 0x00000000 },
        { "editor highlight", juce::TextEditor::highlightColourId, 0xffa1a1a1 },
        { "editor highlighted text", juce::TextEditor::highlightedTextColourId, 0xff181818 },
        { "caret", juce::CaretComponent::caretColourId, 0xff535353 },
        { "scroll bar thumb", juce::ScrollBar::thumbColourId, 0xffa1a1a1 },
        { "list background", juce::ListBox::backgroundColourId, 0x00000000 },
        { "list text", juce::ListBox::textColourId, 0xff202020 },
        { "slider thumb", juce::Slider::thumbColourId, 0xff788593 },
        { "slider track", juce::Slider::trackColourId, 0xff35495e },
        { "slider background", juce::Slider::backgroundColourId, 0xff18191a },
    };
}

TEST (LookAndFeelPalette, SetsEveryColourOfTheTable)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };

    for (const auto& row : paletteRows)
    {
        SCOPED_TRACE (row.what);
        EXPECT_EQ (lookAndFeel.findColour (row.colourId).getARGB(), row.argb);
    }
}

TEST (LookAndFeelPalette, LeavesOtherColoursAtTheDarkScheme)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    // A fresh LookAndFeel_V4 starts with JUCE's dark scheme, so it supplies the reference values
    // and none have to be written out here.
    juce::LookAndFeel_V4 darkScheme;

    // The ids belong to different enum types, and the casts give the list one element type.
    for (const auto colourId : { (int) juce::TooltipWindow::outlineColourId,
                                 (int) juce::ResizableWindow::backgroundColourId,
                                 (int) juce::AlertWindow::backgroundColourId })
        EXPECT_EQ (lookAndFeel.findColour (colourId), darkScheme.findColour (colourId));

    // Equality alone would accept any shared value; this also pins down that the tooltip outline
    // colour is invisible.
    EXPECT_TRUE (lookAndFeel.findColour (juce::TooltipWindow::outlineColourId).isTransparent());
}
