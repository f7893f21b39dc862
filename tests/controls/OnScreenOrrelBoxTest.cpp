/*
 * Drives a choice box in a real desktop window with synthetic presses, hovers and keys, and checks
 * what opens, what gets selected and how the arrows fade. The fixture's press helper counts the
 * window's children beforehand, so a menu that the press adds can be told from the box itself.
 * JUCE runs timers and posted messages on the message thread, so a test has to pump messages
 * before it looks at a choice, a closed list or a finished fade.
 */
#include "OnScreenControlWindow.h"

#include <controls/OrrelBox.h>

namespace
{
    using namespace testing_support;
    using Box = orrel::OrrelBox;

    constexpr auto left = juce::ModifierKeys::leftButtonModifier;
    constexpr auto right = juce::ModifierKeys::rightButtonModifier;
    constexpr auto ctrl = juce::ModifierKeys::ctrlModifier;

    /** A choice box of four items in a window on the desktop. */
    struct OnScreenOrrelBox : OnScreenControlWindow
    {
        OnScreenOrrelBox()
        {
            window.addAndMakeVisible (box);
            box.setBounds (100, 100, 100, 24);

            for (const auto* text : { "Sine", "Triangle", "Square", "Ramp" })
                box.addItem (text, box.getNumItems() + 1);

            box.setSelectedItemIndex (0, juce::dontSendNotification);
            box.addActionListener (&actions);
        }

        ~OnScreenOrrelBox() override
        {
            // The box is a member and the window belongs to the base class, so the box is
            // destroyed first; it leaves the window before that.
            window.removeChildComponent (&box);
        }

        /** Presses the box; returns the menu or item list that opened, or null. */
        juce::Component* press (juce::ModifierKeys buttons, juce::ModifierKeys keys = {}, float x = 50.0f)
        {
            const auto before = window.getNumChildComponents();
            SyntheticMouse mouse (box);
            mouse.holdKeys (keys);
            mouse.press (buttons, { x, 12.0f });
            mouse.release();
            pumpMessages (20);
            return newestMenuIn (window, before);
        }

        Box box;
        ActionRecorder actions;
    };
}

TEST_F (OnScreenOrrelBox, ALeftPressOpensTheListAndARightPressTheLockMenu)
{
    auto* list = press (left);
    ASSERT_NE (list, nullptr);
    EXPECT_TRUE (box.isPopupActive());
    EXPECT_TRUE (box.isTimerRunning (Box::listWatchTimer));

    // "Triangle" from the list.
    pressKey (*list, juce::KeyPress::downKey);
    // The first down lands on "Sine", the second on "Triangle", so return picks index 1.
    pressKey (*list, juce::KeyPress::downKey);
    pressKey (*list, juce::KeyPress::returnKey);
    pumpMessages (150);
    EXPECT_EQ (box.getSelectedItemIndex(), 1);
    EXPECT_FALSE (box.isTimerRunning (Box::listWatchTimer)) << "it saw the list close";

    auto* menu = press (right);
    ASSERT_NE (menu, nullptr);
    EXPECT_FALSE (box.isPopupActive());
    pressKey (*menu, juce::KeyPress::downKey);
    pressKey (*menu, juce::KeyPress::returnKey);
    pumpMessages (20);

    EXPECT_TRUE (box.locked && box.randomLocked);
    EXPECT_TRUE (box.lockIcon.isVisible());
    // The whole array is compared, so the earlier choice from the item list must have sent no
    // action message.
    EXPECT_EQ (actions.messages, juce::StringArray ("LockParameterUpdate"));
}

TEST_F (OnScreenOrrelBox, WithoutItsLockNoPressOpensAMenu)
{
    box.lockEnabled = false;
    // Learning is offered so that its entries alone could fill a menu; still nothing may open.
    box.midiLearnOffered = true;

    EXPECT_EQ (press (right), nullptr);
    EXPECT_EQ (press (left, ctrl), nullptr);
    EXPECT_FALSE (box.isPopupActive()) << "nor the list";
}

TEST_F (OnScreenOrrelBox, LeftHandedTheRightButtonOpensTheList)
{
    box.leftHandedMouse = true;

    ASSERT_NE (press (right), nullptr);
    EXPECT_TRUE (box.isPopupActive());
    // The list has to be gone before the next press, whose child count would otherwise include it.
    juce::PopupMenu::dismissAllActiveMenus();
    pumpMessages (150);

    ASSERT_NE (press (left), nullptr);
    EXPECT_FALSE (box.isPopupActive()) << "the left button opened the lock menu";
}

TEST_F (OnScreenOrrelBox, WithEdgeZonesTheMiddleOpensTheList)
{
    box.arrowsEnabled = true;
    box.arrowZonesAtEdges = true;

    // On a box 100 wide the edge zones take 20 at each end, so x = 50 steps nothing and index 0
    // stays.
    ASSERT_NE (press (left, {}, 50.0f), nullptr);
    EXPECT_TRUE (box.isPopupActive());
    EXPECT_EQ (box.getSelectedItemIndex(), 0);
}

TEST_F (OnScreenOrrelBox, TheArrowsFadeInAndOutOnScreen)
{
    box.arrowsEnabled = true;
    auto& next = box.getNextArrow();

    SyntheticMouse mouse (box);
    mouse.enter();
    EXPECT_FALSE (next.isVisible()) << "a proxy image carries the fade";
    pumpMessages (200);
    EXPECT_TRUE (next.isVisible());
    EXPECT_NEAR (next.getAlpha(), Box::hoverArrowAlpha, 0.01f);

    mouse.exit();
    EXPECT_FALSE (next.isVisible());
    pumpMessages (200);
    EXPECT_FALSE (next.isVisible());
    EXPECT_NEAR (next.getAlpha(), 0.0f, 0.01f);
}

TEST_F (OnScreenOrrelBox, AQuickPassOfThePointerLeavesTheArrowsHidden)
{
    box.arrowsEnabled = true;

    // The pointer leaves while the arrows are still fading in.
    for (const auto stepOnTheWay : { false, true })
    {
        SyntheticMouse mouse (box);
        mouse.enter();
        pumpMessages (20);

        if (stepOnTheWay)
        {
            // x = 90 is in the right half, so this steps forward and brightens the next arrow
            // while its fade-in is under way.
            mouse.press (left, { 90.0f, 12.0f });
            mouse.release();
        }

        mouse.exit();
        // Long enough for a leftover fade-in to finish and show an arrow again, which the checks
        // below would catch.
        pumpMessages (200);

        for (auto* arrow : { &box.getPreviousArrow(), &box.getNextArrow() })
        {
            EXPECT_FALSE (arrow->isVisible()) << "step on the way " << stepOnTheWay;
            EXPECT_NEAR (arrow->getAlpha(), 0.0f, 0.01f) << "step on the way " << stepOnTheWay;
        }
    }
}
