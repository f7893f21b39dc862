/*
 * Drives a six-item value box on the desktop through its two menus, the item menu under the left
 * button and the lock menu under the right button or ctrl. Picks are made with the keyboard, and a
 * change counter and an action recorder separate the outcomes: a pick from the item menu reports a
 * change, a lock toggle sends an action message. The box is held by pointer so that the last test
 * can destroy it while a menu is open.
 */
#include "OnScreenControlWindow.h"

#include <controls/ValueBox.h>

namespace
{
    using namespace testing_support;

    constexpr auto left = juce::ModifierKeys::leftButtonModifier;
    constexpr auto ctrl = juce::ModifierKeys::ctrlModifier;

    /** A value box of six items in a window on the desktop. */
    struct OnScreenValueBox : OnScreenControlWindow
    {
        OnScreenValueBox()
        {
            window.addAndMakeVisible (*box);
            box->setBounds (247, 90, 200, 52);

            for (const auto* text : { "Sine", "Triangle", "Square", "Ramp Up", "Ramp Down", "Random" })
                box->addItem (text, 0.0f);

            box->setSelectedIndex (1, false, false);
            box->addChangeListener (&changes);
            box->addActionListener (&actions);
        }

        /** Moves down the menu by some entries and picks the one reached. */
        static void choose (juce::Component& menu, int downs)
        {
            for (int i = 0; i < downs; ++i)
                pressKey (menu, juce::KeyPress::downKey);

            pressKey (menu, juce::KeyPress::returnKey);
            pumpMessages (20);
        }

        std::unique_ptr<orrel::ValueBox> box = std::make_unique<orrel::ValueBox>();
        ChangeCounter changes;
        ActionRecorder actions;
    };
}

TEST_F (OnScreenValueBox, ALeftClickChoosesFromTheItemMenu)
{
    auto* menu = clickForMenu (*box, window, left);
    ASSERT_NE (menu, nullptr);
    EXPECT_GE (menu->getWidth(), box->getWidth()) << "at least as wide as the box";
    EXPECT_GE (menu->getHeight(), 6 * 24) << "items 24 pixels high";

    // Three downs pass "Sine" and "Triangle" and reach "Square", index 2: the count starts at the
    // top of the menu, not at the selected item.
    choose (*menu, 3);
    EXPECT_EQ (box->getSelectedIndex(), 2);
    EXPECT_EQ (changes.count, 1);
    EXPECT_TRUE (box->isTimerRunning()) << "the owner's refresh is held off";

    // The selected item again still reports.
    menu = clickForMenu (*box, window, left);
    ASSERT_NE (menu, nullptr);
    choose (*menu, 3);
    EXPECT_EQ (changes.count, 2);
}

TEST_F (OnScreenValueBox, ManyItemsStayInOneColumn)
{
    for (int i = 0; i < 40; ++i)
        box->addItem ("Item " + juce::String (i), 0.0f);

    box->setSelectedIndex (0, false, true);
    auto* menu = clickForMenu (*box, window, left);
    ASSERT_NE (menu, nullptr);
    // With 46 items a JUCE menu may by default spread into several columns on a screen too low for
    // them; a width under 2 * 200 = 400 pixels is taken as one column.
    EXPECT_LT (menu->getWidth(), 2 * box->getWidth());
}

TEST_F (OnScreenValueBox, ARightClickOrCtrlClickLocksItFromTheSubMenu)
{
    for (const auto& [buttons, keys] : { std::pair { juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier), juce::ModifierKeys() },
                                         std::pair { juce::ModifierKeys (left), juce::ModifierKeys (ctrl) } })
    {
        // Read anew each time round, as the second pass undoes the lock change of the first.
        const auto wasLocked = box->locked;
        const auto before = window.getNumChildComponents();
        auto* menu = clickForMenu (*box, window, buttons, keys);
        ASSERT_NE (menu, nullptr);

        // The one entry opens the lock section, whose first entry changes the lock.
        pressKey (*menu, juce::KeyPress::downKey);
        pressKey (*menu, juce::KeyPress::rightKey);
        // The first menu is itself a child added after the count, so before + 1 leaves only the
        // sub-menu to be found.
        auto* section = newestMenuIn (window, before + 1);
        ASSERT_NE (section, nullptr) << "the sub-menu opened";
        // Opening the section with the right key already highlights its first entry, so return
        // needs no down key.
        pressKey (*section, juce::KeyPress::returnKey);
        pumpMessages (20);

        EXPECT_EQ (box->locked, ! wasLocked);
        EXPECT_EQ (box->lockIcon.isVisible(), ! wasLocked);
        EXPECT_EQ (box->getSelectedIndex(), 1) << "no item was chosen";
    }

    EXPECT_EQ (actions.messages, juce::StringArray ({ "LockParameterUpdate", "LockParameterUpdate" }));
    EXPECT_EQ (changes.count, 0);
}

TEST_F (OnScreenValueBox, MenuAnswersAfterTheBoxIsGoneAreDropped)
{
    // The first item of the value menu; "Lock" in the lock menu's section.
    for (const auto& [buttons, path] : { std::pair { juce::ModifierKeys (left), std::vector<int> { juce::KeyPress::downKey } },
                                         std::pair { juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier), std::vector<int> { juce::KeyPress::downKey, juce::KeyPress::rightKey } } })
    {
        box = std::make_unique<orrel::ValueBox>();
        window.addAndMakeVisible (*box);
        box->setBounds (10, 10, 87, 52);
        box->addItem ("Sine", 0.0f);
        box->setSelectedIndex (0, false, false);

        auto* menu = clickForMenu (*box, window, buttons);
        ASSERT_NE (menu, nullptr);
        // The menu now outlives the box that opened it; the answer given below must not reach the
        // destroyed object.
        box.reset();

        for (const auto key : path)
            pressKey (*menu, key);

        // With the box gone only menus are children, so the count starts at 0; this finds the item
        // menu or, on the second pass, the sub-menu.
        pressKey (*newestMenuIn (window, 0), juce::KeyPress::returnKey);
        pumpMessages (50);
        EXPECT_EQ (window.getNumChildComponents(), 0) << "the menus have closed";
    }
}
