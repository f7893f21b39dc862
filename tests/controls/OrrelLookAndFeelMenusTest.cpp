/*
 * Renders menu parts of OrrelLookAndFeel into small images and compares single pixels, or the
 * darkest level of an area, with expected values. Drawing methods are called directly, with
 * paintInto supplying the graphics context; items go through paintItem, which turns an ItemCase
 * into the long argument list. Further tests look at the options, text position and parent
 * components that the look-and-feel returns. The last test needs a display: it opens a real menu,
 * drives it with a key press and pumps messages until the menu window is gone.
 */
#include "PaintingSupport.h"

#include <OnScreenSupport.h>
#include <TestSupport.h>
#include <controls/OrrelLookAndFeel.h>
#include <core/ProductLook.h>

#include <optional>

namespace
{
    using testing_support::coloursNear;
    using testing_support::darkestLevel;
    using testing_support::paintInto;

    // The menu grey 0xd2 is 210, and 210 / 1.06 is 198, or 0xc6; multiplying by 0.94 would give
    // 197 instead.
    constexpr juce::uint32 highlightFill = 0xffc6c6c6; // the menu grey darkened by 6 %
    constexpr juce::uint32 transparent = 0x00000000;

    // A solid 2 x 2 green square standing in for an item icon.
    std::unique_ptr<juce::Drawable> makeIcon()
    {
        auto icon = std::make_unique<juce::DrawableRectangle>();
        icon->setRectangle (juce::Parallelogram<float> (juce::Rectangle<float> (0.0f, 0.0f, 2.0f, 2.0f)));
        icon->setFill (juce::Colours::lime);
        return icon;
    }

    // The defaults describe an active item with no highlight, tick, arrow or icon, so { "plain" }
    // is a complete case. Rows fill the fields by position, so reordering the flags changes what
    // the rows mean without a compiler error.
    struct ItemCase
    {
        const char* what;
        bool isSeparator = false;
        bool isActive = true;
        bool isHighlighted = false;
        bool isTicked = false;
        bool hasSubMenu = false;
        bool withIcon = false;
        juce::Point<int> probe {};
        // ARGB with the alpha that the item leaves on an initially transparent image: a missing
        // fill reads 0, and 30 % strength reads 0x4c, as 0.3 x 255 is about 76.
        juce::uint32 expected = 0;
        /** A text colour passed by the caller, if any. */
        std::optional<juce::uint32> callerColour {};
    };

    // Items are 200 x 24: the left column is 22 wide, the tick dot's centre
    // lies at (17, 11), the icon sits at (15..17, 11..13), the text starts at 30.
    const ItemCase itemCases[] {
        { "highlight fill", false, true, true, false, false, false, { 8, 12 }, highlightFill },
        { "inactive highlight at full strength", false, false, true, false, false, false, { 8, 12 }, highlightFill },
        { "no fill without highlight", false, true, false, false, false, false, { 8, 12 }, transparent },
        { "tick dot in the text colour", false, true, false, true, false, false, { 17, 10 }, 0xff202020 },
        { "highlighted tick in the highlighted text colour", false, true, true, true, false, false, { 17, 10 }, 0xff151515 },
        { "no tick dot beside an icon", false, true, false, true, false, true, { 17, 9 }, transparent },
        { "icon drawn", false, true, false, true, false, true, { 16, 12 }, 0xff00ff00 },
        { "inactive tick at 30 %", false, false, false, true, false, false, { 17, 10 }, 0x4c202020 },
        { "inactive tick: 30 % replaces a translucent caller colour's alpha", false, false, false, true, false, false, { 17, 10 }, 0x4c000000, 0x80000000 },
        { "translucent caller colour kept on an active item", false, true, false, true, false, false, { 17, 10 }, 0x80000000, 0x80000000 },
        { "inactive icon at 30 %", false, false, false, true, false, true, { 16, 12 }, 0x4c00ff00 },
        { "separator line", true, true, false, false, false, false, { 100, 12 }, 0x4c202020 },
        { "nothing else on a separator", true, true, true, true, false, false, { 8, 11 }, transparent },
    };

    juce::Image paintItem (orrel::OrrelLookAndFeel& lookAndFeel,
                           const ItemCase& item,
                           const juce::String& text = {},
                           const juce::String& shortcut = {},
                           const juce::Colour* textColour = nullptr)
    {
        // The drawing call gets a bare pointer, so this local has to own the icon until the image
        // is finished.
        const auto icon = item.withIcon ? makeIcon() : nullptr;

        return paintInto (200, 24, [&] (juce::Graphics& g) { lookAndFeel.drawPopupMenuItem (g, { 0, 0, 200, 24 }, item.isSeparator, item.isActive, item.isHighlighted, item.isTicked, item.hasSubMenu, text, shortcut, icon.get(), textColour); });
    }

    // Covers x 30 to 149, right of the tick column and left of the arrow and shortcut area at 170,
    // so dark pixels found here belong to the item text.
    const juce::Rectangle<int> textArea { 30, 2, 120, 20 };
}

TEST (LookAndFeelMenus, DrawsItemsInTheirParts)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };

    for (const auto& item : itemCases)
    {
        SCOPED_TRACE (item.what);
        // The colour needs a named variable because its address is passed on. Without a caller
        // colour the 0 is a mere filler, as the pointer is then null.
        const juce::Colour callerColour (item.callerColour.value_or (0));
        const auto image = paintItem (lookAndFeel, item, {}, {}, item.callerColour.has_value() ? &callerColour : nullptr);
        // The tolerance of 3 levels absorbs rounding but still separates the rules: scaling a
        // caller alpha of 0x80 by 30 % would give 0x26, far from the 0x4c that replacing it gives.
        EXPECT_TRUE (coloursNear (image.getPixelAt (item.probe.x, item.probe.y), item.expected, 3));
    }
}

TEST (LookAndFeelMenus, MenuWindowIsOpaqueGreyWithATranslucentOutline)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };

    // Drawn one pixel in, so the outer half of the outline lands on bare pixels.
    const auto image = paintInto (102, 62, [&] (juce::Graphics& g) { g.setOrigin ({ 1, 1 }); lookAndFeel.drawPopupMenuBackground (g, 100, 60); });

    EXPECT_TRUE (coloursNear (image.getPixelAt (50, 30), 0xffd2d2d2));
    // Row 0 lies outside the 100 x 60 window, which starts at (1, 1). 0x73 is 115, and half of it
    // rounds to 58, or 0x3a.
    EXPECT_TRUE (coloursNear (image.getPixelAt (50, 0), 0x3a969696, 3)) << "half of the outline's 0x73 alpha";
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 30), 0x3a969696, 3));
}

TEST (LookAndFeelMenus, InactiveItemsShowTheirTextFaded)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    // Both items are highlighted so that their text lies on an opaque fill and fading shows as a
    // lighter level.
    const ItemCase active { "active", false, true, true };
    const ItemCase inactive { "inactive", false, false, true };

    // Full-strength dark text on the highlight, against 30 % text that stays light.
    EXPECT_LT (darkestLevel (paintItem (lookAndFeel, active, "Load Preset"), textArea), 0x60);
    // Even text as dark as 0x15 gives 0.3 x 21 + 0.7 x 198 = 145, or 0x91, when it is faded over
    // the highlight, so the bound of 0x90 sits just below the darkest faded pixel.
    EXPECT_GT (darkestLevel (paintItem (lookAndFeel, inactive, "Load Preset"), textArea), 0x90);
}

TEST (LookAndFeelMenus, OnlyUnhighlightedItemsTakeTheCallersTextColour)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    const auto red = juce::Colour (0xffff0000);
    // Full alpha picks out pixels that a glyph covers completely on a bare item; half-covered edge
    // pixels are passed over.
    const auto hasRedText = [] (const juce::Image& image) {
        for (int y = textArea.getY(); y < textArea.getBottom(); ++y)
            for (int x = textArea.getX(); x < textArea.getRight(); ++x)
                if (const auto pixel = image.getPixelAt (x, y); pixel.getAlpha() == 255 && pixel.getRed() > 200 && pixel.getGreen() < 50)
                    return true;
        return false;
    };

    EXPECT_TRUE (hasRedText (paintItem (lookAndFeel, { "plain" }, "Preset", {}, &red)));
    EXPECT_FALSE (hasRedText (paintItem (lookAndFeel, { "highlighted", false, true, true }, "Preset", {}, &red)));
}

TEST (LookAndFeelMenus, DrawsArrowAndShortcutOnlyWhenAsked)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    // Covers x 170 to 199. The item text is the same in all three cases, and the first shows that
    // it does not reach this far, so darkness in the other two comes from the arrow or the
    // shortcut.
    const juce::Rectangle<int> rightEnd { 170, 2, 30, 20 };
    const auto drawsAtRightEnd = [&] (const juce::Image& image) { return darkestLevel (image, rightEnd) < 0x80; };

    EXPECT_FALSE (drawsAtRightEnd (paintItem (lookAndFeel, { "plain" }, "Presets")));
    EXPECT_TRUE (drawsAtRightEnd (paintItem (lookAndFeel, { "sub-menu", false, true, false, false, true }, "Presets")));
    EXPECT_TRUE (drawsAtRightEnd (paintItem (lookAndFeel, { "shortcut" }, "Presets", "Ctrl+S")));
}

TEST (LookAndFeelMenus, DrawsNoScrollArrowsAndNoComboBoxBody)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    juce::ComboBox box;

    const auto arrow = paintInto (40, 20, [&] (juce::Graphics& g) { lookAndFeel.drawPopupMenuUpDownArrow (g, 40, 20, true); });
    const auto body = paintInto (80, 20, [&] (juce::Graphics& g) { lookAndFeel.drawComboBox (g, 80, 20, true, 60, 0, 20, 20, box); });

    for (const auto& image : { arrow, body })
        EXPECT_EQ (darkestLevel (image, image.getBounds()), 255);
}

TEST (LookAndFeelMenus, ComboBoxesListInOneColumnExceptNoiseType)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    juce::ComboBox noise ("NoiseType"), other ("Material");
    juce::Label label;
    // The label is 22 high and the boxes 24, so the item height of 22 expected below has to follow
    // the label.
    label.setSize (80, 22);

    for (auto* box : { &noise, &other })
    {
        box->setSize (120, 24);
        const auto options = lookAndFeel.getOptionsForComboBoxPopupMenu (*box, label);
        EXPECT_EQ (options.getTargetComponent(), box);
        EXPECT_EQ (options.getMinimumWidth(), 120);
        EXPECT_EQ (options.getStandardItemHeight(), 22);
        EXPECT_EQ (options.getMaximumNumColumns(), box == &noise ? 2 : 1);
    }

    // Runs after the loop, which gives the box its size of 120 x 24. The label widens from 80 to
    // the box's full 120, with no room kept back for an arrow.
    lookAndFeel.positionComboBoxText (other, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, 120, 22));
}

TEST (LookAndFeelMenus, MenusOpenInsideTheirTargetsWindow)
{
    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    juce::Component window, panel, row, cell, material, loose;
    window.addChildComponent (panel);
    panel.addChildComponent (row);
    row.addChildComponent (cell);
    cell.addChildComponent (material);
    material.setName ("MaterialSwitch");

    // A switch four levels deep opens in the fourth ancestor; three levels are not enough.
    juce::Component shallowParent, shallowMaterial ("MaterialSwitch");
    juce::Component shallowTop, shallowMiddle;
    shallowTop.addChildComponent (shallowMiddle);
    shallowMiddle.addChildComponent (shallowParent);
    shallowParent.addChildComponent (shallowMaterial);

    const juce::PopupMenu::Options plain;

    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (plain.withTargetComponent (&material)), &window);
    // Above this switch come shallowParent, shallowMiddle and shallowTop; with no fourth ancestor
    // the direct parent is used instead.
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (plain.withTargetComponent (&shallowMaterial)), &shallowParent);
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (plain.withTargetComponent (&cell)), &row);
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (plain.withTargetComponent (&loose).withParentComponent (&panel)), &panel);
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (plain.withParentComponent (&panel)), &panel);
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (plain), nullptr);
}

// The framework paints menus through the option-taking drawing calls; this
// opens a real menu inside a window and checks that the overrides draw it.
TEST (OnScreenMenus, RealMenuIsDrawnByTheOverrides)
{
    if (! testing_support::hasDisplay())
        GTEST_SKIP() << "needs a display";

    orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
    juce::Component window, target;
    window.setSize (400, 300);
    window.addAndMakeVisible (target);
    target.setBounds (20, 20, 60, 20);

    juce::PopupMenu menu;
    menu.setLookAndFeel (&lookAndFeel);
    menu.addSectionHeader ("Presets");
    menu.addItem (1, "First");
    menu.addItem (2, "Second");
    // No parent component is given: the menu lands inside the window because
    // getParentComponentForMenuOptions returns the target's parent.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&target));

    // Child 0 is the target and child 1 the menu. A menu opened on the desktop would leave the
    // count at 1, and the assertion then ends the test before a null child is used.
    ASSERT_EQ (window.getNumChildComponents(), 2);
    auto* menuWindow = window.getChildComponent (1);
    const auto menuArea = menuWindow->getBounds();

    // Highlight the first item the way the keyboard does.
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    const auto image = testing_support::paintComponent (window);

    auto* firstItem = menuWindow->getChildComponent (1);
    ASSERT_NE (firstItem, nullptr);
    // Child bounds are relative to the menu window, while the image uses the outer window's
    // coordinates, hence the added offset.
    const auto itemArea = firstItem->getBounds() + menuArea.getPosition();

    // Background: the opaque menu grey, not the transparent palette entry; highlight: the darkened grey.
    EXPECT_TRUE (coloursNear (image.getPixelAt (menuArea.getX() + 3, menuArea.getBottom() - 4), 0xffd2d2d2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (itemArea.getX() + 8, itemArea.getCentreY()), highlightFill));

    juce::PopupMenu::dismissAllActiveMenus();
    // Closing finishes through the message queue, so the menu window stays a child until messages
    // have run. It has to be gone before the look-and-feel and the window are destroyed.
    testing_support::pumpMessages (50);
    EXPECT_EQ (window.getNumChildComponents(), 1);
}
