/*
 * Pins the colours that the look-and-feel sets for JUCE's standard widgets. A table pairs colour
 * ids with exact ARGB values and one test walks through it, while a second test compares some ids
 * outside the table with a plain LookAndFeel_V4. Both build the look-and-feel from the same
 * product description, so a changed colour there or in the class shows up here.
 */
#include <controls/OrrelLookAndFeel.h>
#include <core/ProductLook.h>

#include <gtest/gtest.h>

namespace
{
    struct PaletteRow
    {
        // Names the row in a failure message, since a colour id alone is just a number.
        const char* what;
        int colourId;
        // Alpha is the top byte: 0xf2d2d2d2 is grey d2 at 242 of 255, about 95 % opaque, and
        // 0x00000000 is fully transparent.
        juce::uint32 argb;
    };

    // A deliberate change to a palette colour needs the same change in its row. Ids that are meant
    // to keep the framework's value belong in the second test instead.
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
        // The trace lasts for one pass of the loop, and EXPECT lets the loop go on, so one run
        // reports each row that differs.
        SCOPED_TRACE (row.what);
        EXPECT_EQ (lookAndFeel.findColour (row.colourId).getARGB(), row.argb);
    }
}

TEST (LookAndFeelPalette, LeavesOtherColoursAtTheDarkScheme)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    // A default-constructed LookAndFeel_V4 uses the dark scheme, so the expected values come from
    // the framework and are not copied here.
    juce::LookAndFeel_V4 darkScheme;

    // The ids come from different enums; the casts give the braced list the single element type it
    // needs.
    for (const auto colourId : { (int) juce::TooltipWindow::outlineColourId,
                                 (int) juce::ResizableWindow::backgroundColourId,
                                 (int) juce::AlertWindow::backgroundColourId })
        EXPECT_EQ (lookAndFeel.findColour (colourId), darkScheme.findColour (colourId));

    // The loop only shows that both sides agree. This line also fixes the value itself: tooltips
    // get no visible outline.
    EXPECT_TRUE (lookAndFeel.findColour (juce::TooltipWindow::outlineColourId).isTransparent());
}
