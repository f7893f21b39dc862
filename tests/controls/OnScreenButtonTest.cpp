/*
 * Drives a parameter-bound toggle button with mouse clicks and menu keys in a window on the
 * desktop. Clicks either toggle the button or open its lock menu, whose answer arrives later
 * through the message loop, so the tests pump messages before they check the result. Listeners
 * count clicks and record action messages, which shows what each path did and did not trigger.
 */
#include "OnScreenControlWindow.h"

#include <controls/OrrelButton.h>

namespace
{
    using namespace testing_support;

    constexpr auto left = juce::ModifierKeys::leftButtonModifier;
    constexpr auto ctrl = juce::ModifierKeys::ctrlModifier;

    /** A toggle bound to a parameter in a window on the desktop. */
    struct OnScreenButton : OnScreenControlWindow
    {
        OnScreenButton()
        {
            window.addAndMakeVisible (*button);
            const auto picture = makeFilmstrip (1, 52, 43);
            button->attachToParameter (&parameter, picture, picture, 27, 91);
            button->addListeners (&clicks, &actions);
        }

        /** Picks the menu's first entry ("Lock" or "Unlock"). */
        static void chooseFirst (juce::Component& menu)
        {
            // The first Down highlights the first entry and Return picks it. The menu delivers its
            // result asynchronously, hence the pumping afterwards.
            pressKey (menu, juce::KeyPress::downKey);
            pressKey (menu, juce::KeyPress::returnKey);
            pumpMessages (20);
        }

        FakeParameterHost host;
        FakeParameter& parameter = host.add (std::make_unique<FakeParameter> ("Invert Phase L", 0.0f, 2));
        // Held by pointer so that a test can destroy the button while its menu is still open.
        std::unique_ptr<orrel::OrrelButton> button = std::make_unique<orrel::OrrelButton>();
        ClickCounter clicks;
        ActionRecorder actions;
    };
}

TEST_F (OnScreenButton, ARightClickLocksItFromItsMenu)
{
    auto* menu = clickForMenu (*button, window);
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (clicks.count, 0) << "the press opened the menu and clicked nothing";

    chooseFirst (*menu);
    EXPECT_TRUE (button->locked);
    EXPECT_TRUE (button->lockIcon.isVisible());
    // The padlock sits 2 pixels in from the button's corner: (27, 91) becomes (29, 93).
    EXPECT_EQ (button->lockIcon.getBounds(), juce::Rectangle<int> (29, 93, 13, 13));
    EXPECT_EQ (actions.messages, juce::StringArray ("LockParameterUpdate"));

    // Now it offers "Unlock".
    menu = clickForMenu (*button, window);
    ASSERT_NE (menu, nullptr);
    chooseFirst (*menu);
    EXPECT_FALSE (button->locked);
    EXPECT_FALSE (button->lockIcon.isVisible());
    // The recorder is not cleared in between, so the second entry is the one sent by unlocking.
    EXPECT_EQ (actions.messages, juce::StringArray ({ "LockParameterUpdate", "LockParameterUpdate" }));
}

TEST_F (OnScreenButton, CtrlWithALeftClickOpensTheMenuInsteadOfToggling)
{
    auto* menu = clickForMenu (*button, window, left, ctrl);
    ASSERT_NE (menu, nullptr);
    EXPECT_FALSE (button->getToggleState());
    EXPECT_EQ (clicks.count, 0);

    // Escape closes the menu without a choice, which must change no state and send no message.
    pressKey (*menu, juce::KeyPress::escapeKey);
    pumpMessages (20);
    EXPECT_FALSE (button->locked) << "a dismissed menu does nothing";
    EXPECT_TRUE (actions.messages.isEmpty());
}

TEST_F (OnScreenButton, LeftHandedALeftClickOpensTheMenu)
{
    button->leftHandedMouse = true;
    // The helper is told to press left here; with the buttons swapped, that press counts as the
    // right one.
    ASSERT_NE (clickForMenu (*button, window, left), nullptr);
    EXPECT_FALSE (button->getToggleState());
}

TEST_F (OnScreenButton, AMenuAnswerAfterTheButtonIsGoneIsDropped)
{
    auto* menu = clickForMenu (*button, window);
    ASSERT_NE (menu, nullptr);
    // The menu is a child of the window and outlives the button, so its answer must not touch the
    // destroyed object.
    button.reset();

    chooseFirst (*menu);
    EXPECT_EQ (window.getNumChildComponents(), 0) << "the menu has closed, the icon left with the button";
    EXPECT_TRUE (actions.messages.isEmpty());
}
