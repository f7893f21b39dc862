/*
 * Tests a picture button in two roles: a toggle bound to a parameter, and an action button set up
 * from two pictures and a position. The first fixture paints buttons into images and drives them
 * with a synthetic mouse; the second puts a toggle on the desktop and works its real menu. A
 * button takes its state from the parameter when it is attached or synced, and reports clicks and
 * lock changes to recorders whose totals the tests compare. The parameter itself must stay
 * unwritten by the button, since that is its owner's job.
 */
#include "ControlTestSupport.h"
#include "OnScreenControlWindow.h"
#include "PaintingSupport.h"

#include <TestSupport.h>
#include <controls/OrrelButton.h>
#include <controls/OrrelLookAndFeel.h>

namespace
{
    using namespace testing_support;
    using Button = orrel::OrrelButton;

    constexpr int right = juce::ModifierKeys::rightButtonModifier;

    // Both colours are fully opaque, so a painted pixel keeps the exact value and can be compared
    // with == instead of within a tolerance.
    const juce::Colour normalColour { 0xffd04030 };
    const juce::Colour downColour { 0xff3040d0 };

    // One colour fills the picture edge to edge, so a single pixel is enough to tell which picture
    // was drawn.
    juce::Image solid (int width, int height, juce::Colour colour)
    {
        return paintInto (width, height, [&] (juce::Graphics& g) { g.fillAll (colour); });
    }

    /** A window holding a toggle bound to a parameter and an action button,
        listened to as the plug-in window listens. */
    struct ButtonTest : ::testing::Test
    {
        ButtonTest()
        {
            // The look-and-feel goes on before any button joins, because the lock icon's picture
            // is expected to come from it.
            window.setLookAndFeel (&lookAndFeel);
            window.setSize (700, 340);

            // The framework ignores presses on a button that is not visible.
            window.addAndMakeVisible (toggle);
            toggle.attachToParameter (&parameter, normalImage, downImage, 27, 91);
            toggle.addListeners (&toggleClicks, &actions);

            window.addAndMakeVisible (action);
            action.setPositionAndImages (normalImage, downImage, 300, 20, &actionClicks);
            action.onClick = [this] { ++actionRuns; };
        }

        ~ButtonTest() override
        {
            // The window lets go of the look-and-feel before any member is destroyed. As
            // lookAndFeel is declared first it is also destroyed last, after the window and both
            // buttons.
            window.setLookAndFeel (nullptr);
        }

        /** Whether the button shows its down picture in the middle. */
        static bool showsDown (Button& button)
        {
            // Paints the button now and samples its centre, (26, 21) at the usual 52 x 43. The
            // match is exact, so the helper suits enabled buttons only: a dimmed down picture
            // would count as not down.
            const auto painted = paintComponent (button);
            return painted.getPixelAt (button.getWidth() / 2, button.getHeight() / 2) == downColour;
        }

        orrel::OrrelLookAndFeel lookAndFeel { productWithPadlocks ({ makeFilmstrip (1, 64, 64), {}, {} }) };
        FakeParameterHost host;
        // The default of 0.0 starts the toggle off. The reference points into what host holds, so
        // host has to stay declared before it.
        FakeParameter& parameter = host.add (std::make_unique<FakeParameter> ("Invert Phase L", 0.0f, 2));
        juce::Image normalImage = solid (52, 43, normalColour);
        juce::Image downImage = solid (52, 43, downColour);
        juce::Component window;
        // Declared after window, so both buttons are destroyed first and can still take themselves
        // out of a living parent.
        Button toggle, action;
        ClickCounter toggleClicks, actionClicks;
        ActionRecorder actions;
        int actionRuns = 0;
    };
}

TEST_F (ButtonTest, AToggleBindsToItsParameter)
{
    EXPECT_EQ (toggle.attachedParameter, &parameter);
    EXPECT_TRUE (toggle.lockEnabled);
    EXPECT_FALSE (toggle.locked);
    EXPECT_EQ (toggle.getTitle(), "Invert Phase L");
    // The position comes from the last two arguments of attachToParameter and the size from the 52
    // x 43 picture.
    EXPECT_EQ (toggle.getBounds(), juce::Rectangle<int> (27, 91, 52, 43));
    EXPECT_TRUE (toggle.getClickingTogglesState());
    EXPECT_TRUE (toggle.getTriggeredOnMouseDown());
    EXPECT_TRUE (toggle.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    EXPECT_EQ (toggleClicks.count, 0) << "binding notifies no one";
}

TEST_F (ButtonTest, ItsStateIsOnStrictlyAboveOneHalf)
{
    struct Case
    {
        float value;
        bool on;
    };

    for (const auto [value, on] : { Case { 0.0f, false }, Case { 0.5f, false }, Case { 0.51f, true }, Case { 1.0f, true } })
    {
        parameter.setValueNotifyingHost (value);

        // Binding reads the value only once per button, so each case needs a new one. It leaves
        // the window again at the end of the pass.
        Button bound;
        window.addAndMakeVisible (bound);
        bound.attachToParameter (&parameter, normalImage, downImage, 0, 0);
        EXPECT_EQ (bound.getToggleState(), on) << "bound at " << value;

        // The fixture's toggle was bound at 0.0 and takes the other route, a refresh of a button
        // that is already bound. Both routes must agree on the threshold: 0.5 is still off, 0.51
        // is on.
        toggle.syncToParameter();
        EXPECT_EQ (toggle.getToggleState(), on) << "synced to " << value;
    }

    EXPECT_EQ (toggleClicks.count, 0) << "following the parameter notifies no one";
}

TEST_F (ButtonTest, UnboundItOffersNothingAndStaysLocked)
{
    Button loose;
    window.addAndMakeVisible (loose);
    loose.attachToParameter (nullptr, normalImage, downImage, 10, 10);
    EXPECT_FALSE (loose.lockEnabled);
    EXPECT_EQ (loose.attachedParameter, nullptr);

    // The state is set to on first, so a sync that fell back to off for want of a parameter would
    // show.
    loose.setToggleState (true, juce::dontSendNotification);
    loose.syncToParameter();
    EXPECT_TRUE (loose.getToggleState());

    // Showing a menu without a display would crash: the right click opens none.
    SyntheticMouse mouse (loose);
    mouse.click (right);
    EXPECT_TRUE (loose.getToggleState()) << "a right click does not toggle";

    // Any call locks a button whose lock is not enabled, without an icon.
    loose.setLocked (false);
    EXPECT_TRUE (loose.locked);
    EXPECT_FALSE (loose.lockIcon.isVisible());
}

TEST_F (ButtonTest, SizesItselfByThePictureAndTheDivisor)
{
    struct Case
    {
        int imageWidth, imageHeight, divisor;
        // The divisor actually in force, followed by the button's size after division.
        int scale, width, height;
    };

    // Only 2 and 3 divide here; 1, 0, 4 and -2 all end up as 1. Division drops the remainder: 62 /
    // 3 gives 20 and 50 / 3 gives 16.
    for (const auto& c : { Case { 62, 50, 2, 2, 31, 25 },
                           Case { 42, 24, 2, 2, 21, 12 },
                           Case { 62, 50, 3, 3, 20, 16 },
                           Case { 62, 50, 1, 1, 62, 50 },
                           Case { 62, 50, 0, 1, 62, 50 },
                           Case { 62, 50, 4, 1, 62, 50 },
                           Case { 62, 50, -2, 1, 62, 50 },
                           Case { 0, 0, 2, 2, 0, 0 } })
    {
        // The 0 x 0 case takes a null image, whose width and height are 0, rather than painting a
        // picture without pixels.
        const auto image = c.imageWidth > 0 ? solid (c.imageWidth, c.imageHeight, normalColour) : juce::Image();
        Button sized;
        window.addAndMakeVisible (sized);
        sized.attachToParameter (&parameter, image, image, 40, 30);
        // The divisor arrives after the picture, so the button has to resize itself here while
        // keeping its position of (40, 30).
        sized.setImageScale (c.divisor);

        EXPECT_EQ (sized.imageScale, c.scale) << "divisor " << c.divisor;
        // The stored picture size stays undivided; only the bounds shrink.
        EXPECT_EQ (sized.imageWidth, c.imageWidth);
        EXPECT_EQ (sized.imageHeight, c.imageHeight);
        EXPECT_EQ (sized.getBounds(), juce::Rectangle<int> (40, 30, c.width, c.height)) << c.imageWidth << " x " << c.imageHeight << " / " << c.divisor;
    }
}

TEST_F (ButtonTest, TheDownPictureShowsByToggleStateNotByHolding)
{
    struct Case
    {
        bool on;
        juce::Button::ButtonState held;
        bool down;
    };

    for (const auto& [on, held, down] : { Case { false, juce::Button::buttonNormal, false },
                                          Case { false, juce::Button::buttonOver, false },
                                          Case { false, juce::Button::buttonDown, false },
                                          Case { true, juce::Button::buttonNormal, true },
                                          Case { true, juce::Button::buttonOver, true } })
    {
        toggle.setToggleState (on, juce::dontSendNotification);
        // Forces the framework's hover or press state without a mouse. The toggle state set above
        // is untouched, so the two influences can be told apart.
        toggle.setState (held);
        EXPECT_EQ (showsDown (toggle), down) << "on " << on << ", state " << (int) held;
    }
}

TEST_F (ButtonTest, PicturesAreFittedAndADisabledButtonIsDimmed)
{
    // A 52 x 43 picture in a 52 x 20 button: 24 pixels wide, centred.
    toggle.setSize (52, 20);
    // The height limits the fit: 20 / 43 of 52 is about 24, which covers roughly x = 14 to 38. So
    // 26 lies inside the picture, while 10 and 41 fall on the empty sides.
    auto painted = paintComponent (toggle);
    EXPECT_EQ (painted.getPixelAt (26, 10), normalColour);
    EXPECT_EQ (painted.getPixelAt (10, 10).getAlpha(), 0);
    EXPECT_EQ (painted.getPixelAt (41, 10).getAlpha(), 0);

    toggle.setEnabled (false);
    painted = paintComponent (toggle);
    // 0.3 x 255 is 76.5; the tolerance of 2 absorbs rounding in the painting.
    EXPECT_NEAR (painted.getPixelAt (26, 10).getAlpha(), 77, 2) << "0.3 of full opacity";
}

TEST_F (ButtonTest, AnActionButtonSetsItselfUpFromItsPicture)
{
    EXPECT_EQ (action.getBounds(), juce::Rectangle<int> (300, 20, 52, 43));
    EXPECT_FALSE (action.getClickingTogglesState());
    EXPECT_TRUE (action.getTriggeredOnMouseDown());
    EXPECT_FALSE (action.lockEnabled);

    // Set up again with the same listener, which still hears each click once.
    action.setPositionAndImages (normalImage, downImage, 300, 20, &actionClicks);
    // A null listener must neither be added nor displace the one already there. The count of 1
    // below covers both this and the repeated registration above.
    action.setPositionAndImages (normalImage, downImage, 300, 20, nullptr);
    SyntheticMouse mouse (action);
    mouse.press();
    EXPECT_EQ (actionClicks.count, 1) << "clicked at the press";
    EXPECT_EQ (actionRuns, 1);
    mouse.release();
    EXPECT_EQ (actionClicks.count, 1);
}

// Follows the picture through one click: down at the press, held by a timer started at the
// release, and up once that timer has fired.
TEST_F (ButtonTest, AnActionButtonShowsItsDownPictureUntilShortlyAfterTheRelease)
{
    SyntheticMouse mouse (action);
    mouse.press();
    EXPECT_TRUE (showsDown (action)) << "at once";
    EXPECT_EQ (actionClicks.count, 1);

    mouse.release();
    EXPECT_TRUE (showsDown (action)) << "still, right after the release";
    EXPECT_TRUE (action.isTimerRunning());
    EXPECT_EQ (action.getTimerInterval(), Button::releaseMilliseconds);

    // The extra 70 ms leave the message loop time to deliver the timer callback and are not part
    // of the button's own delay.
    pumpMessages (Button::releaseMilliseconds + 70);
    EXPECT_FALSE (showsDown (action));
    EXPECT_FALSE (action.isTimerRunning());
    EXPECT_EQ (actionClicks.count, 1) << "going back up notifies no one";
}

TEST_F (ButtonTest, AReleaseWithCtrlHeldKeepsTheDownPicture)
{
    SyntheticMouse mouse (action);
    mouse.press();
    // Ctrl joins only after the press, so the press is still an ordinary click and the release
    // alone sees the key.
    mouse.holdKeys (juce::ModifierKeys::ctrlModifier);
    mouse.release();

    EXPECT_FALSE (action.isTimerRunning());
    pumpMessages (Button::releaseMilliseconds + 70);
    EXPECT_TRUE (showsDown (action));
}

TEST_F (ButtonTest, APressWithinTheReleaseTimeStaysDown)
{
    SyntheticMouse mouse (action);
    mouse.click();
    // The first release has started its timer by now. The new press must cancel or outlast it, or
    // the picture would go up while the button is held.
    mouse.press();
    pumpMessages (Button::releaseMilliseconds + 70);

    EXPECT_TRUE (showsDown (action)) << "held again before the first release ran out";
    EXPECT_EQ (actionClicks.count, 2);
}

TEST_F (ButtonTest, AToggleFlipsAtThePress)
{
    SyntheticMouse mouse (toggle);
    mouse.press();
    EXPECT_TRUE (toggle.getToggleState());
    EXPECT_EQ (toggleClicks.count, 1);
    mouse.release();
    EXPECT_FALSE (toggle.isTimerRunning()) << "a toggle has no release time";

    // A full click moves the count by one, from 1 to 2, so the release adds no second flip.
    mouse.click();
    EXPECT_FALSE (toggle.getToggleState());
    EXPECT_EQ (toggleClicks.count, 2);
    EXPECT_EQ (parameter.valueChanges, 0) << "the owner writes the parameter, not the button";
}

TEST_F (ButtonTest, LeftHandedTheRightButtonToggles)
{
    // With this flag the mouse buttons swap roles: the right one now operates the button, and the
    // left one opens the menu.
    toggle.leftHandedMouse = true;
    SyntheticMouse mouse (toggle);
    mouse.click (right);

    EXPECT_TRUE (toggle.getToggleState());
    EXPECT_EQ (toggleClicks.count, 1);
}

TEST_F (ButtonTest, TheWheelSwitchesOnAndOffOnceEach)
{
    struct Case
    {
        float dx, dy;
        bool on;
        // A running total over the table. The rows share one toggle, so each starts from the state
        // the row before left, and their order matters.
        int clicks;
    };

    // Up or left turns it on, down or right off; tiny movements do nothing.
    const Case steps[] {
        { 0.0f, 0.005f, false, 0 },
        { 0.0f, 0.2f, true, 1 },
        { 0.0f, 0.2f, true, 1 },
        { 0.0f, -0.005f, true, 1 },
        { 0.0f, -0.2f, false, 2 },
        { -0.2f, 0.0f, true, 3 },
        { 0.2f, 0.0f, false, 4 },
        { -0.005f, 0.0f, false, 4 },
    };

    SyntheticMouse mouse (toggle);

    for (const auto& [dx, dy, on, clicks] : steps)
    {
        // The vertical movement comes first and the horizontal one last; the flag between them
        // marks a reversed wheel.
        mouse.wheel (dy, false, dx);
        EXPECT_EQ (toggle.getToggleState(), on) << dx << ", " << dy;
        EXPECT_EQ (toggleClicks.count, clicks) << dx << ", " << dy;
    }
}

TEST_F (ButtonTest, TheWheelRunsAnActionAndStopsAtTheButton)
{
    // Counts wheel events that reach the parent. The framework's default handler passes them
    // upwards, so a count of 0 shows that the button used the event up.
    struct WheelWatcher : juce::Component
    {
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++wheels; }
        int wheels = 0;
    } parent;

    Button inside;
    parent.setSize (400, 100);
    parent.addAndMakeVisible (inside);
    inside.setPositionAndImages (normalImage, downImage, 10, 10, &actionClicks);
    inside.onClick = [this] { ++actionRuns; };

    SyntheticMouse mouse (inside);
    mouse.wheel (0.2f);
    EXPECT_EQ (actionRuns, 1);
    EXPECT_EQ (actionClicks.count, 1);
    EXPECT_TRUE (showsDown (inside));
    EXPECT_EQ (parent.wheels, 0);
}

TEST_F (ButtonTest, TheLockIconSitsInTheParentAtTheButtonsCorner)
{
    EXPECT_EQ (toggle.lockIcon.getParentComponent(), &window);
    // The icon sits 2 pixels in from the button's top left corner, in the parent's coordinates: 27
    // + 2 and 91 + 2.
    EXPECT_EQ (toggle.lockIcon.getBounds(), juce::Rectangle<int> (29, 93, 13, 13));
    EXPECT_EQ (toggle.lockIcon.getImage().getWidth(), 64) << "the look-and-feel's padlock";
    EXPECT_FALSE (toggle.lockIcon.isVisible());

    toggle.setTopLeftPosition (100, 50);
    EXPECT_EQ (toggle.lockIcon.getBounds(), juce::Rectangle<int> (102, 52, 13, 13)) << "it follows the button";

    Button alone;
    // Without a parent the icon becomes the button's own child, so the same 2 pixel inset is now
    // counted from the button itself.
    alone.attachToParameter (&parameter, normalImage, downImage, 5, 5);
    EXPECT_EQ (alone.lockIcon.getParentComponent(), &alone);
    EXPECT_EQ (alone.lockIcon.getBounds(), juce::Rectangle<int> (2, 2, 13, 13));
}

TEST_F (ButtonTest, TheLockIconLeavesTheParentWithTheButton)
{
    // Taken as a base because a bound button brings two children into its parent: itself and its
    // icon.
    const auto children = window.getNumChildComponents();

    {
        Button passing;
        window.addAndMakeVisible (passing);
        passing.attachToParameter (&parameter, normalImage, downImage, 5, 5);
        EXPECT_EQ (window.getNumChildComponents(), children + 2);
    }

    EXPECT_EQ (window.getNumChildComponents(), children) << "destroyed with its icon";

    window.removeChildComponent (&toggle);
    EXPECT_EQ (window.getNumChildComponents(), children - 2) << "removed with its icon";
    EXPECT_EQ (toggle.lockIcon.getParentComponent(), &toggle);

    window.addAndMakeVisible (toggle);
    EXPECT_EQ (toggle.lockIcon.getParentComponent(), &window) << "and back again";
    EXPECT_EQ (toggle.lockIcon.getBounds(), juce::Rectangle<int> (29, 93, 13, 13));
}

TEST_F (ButtonTest, TheLockIconShowsWhileTheButtonIsVisibleAndLocked)
{
    toggle.setLocked (true);
    EXPECT_TRUE (toggle.locked);
    EXPECT_TRUE (toggle.lockIcon.isVisible());
    // The last child is painted on top, so the icon cannot be covered by the button or its
    // neighbours.
    EXPECT_EQ (window.getIndexOfChildComponent (&toggle.lockIcon), window.getNumChildComponents() - 1) << "in front";

    toggle.setVisible (false);
    EXPECT_FALSE (toggle.lockIcon.isVisible());
    toggle.setVisible (true);
    EXPECT_TRUE (toggle.lockIcon.isVisible()) << "shown again with the button";

    toggle.setVisible (false);
    // The toggle is still locked from above. Locking it again while hidden must not bring the icon
    // out on its own.
    toggle.setLocked (true);
    EXPECT_FALSE (toggle.lockIcon.isVisible()) << "locking a hidden button shows no icon";

    toggle.setVisible (true);
    toggle.setLocked (false);
    EXPECT_FALSE (toggle.locked);
    EXPECT_FALSE (toggle.lockIcon.isVisible());
}

TEST_F (ButtonTest, TheMenuHoldsTheLockSectionAlone)
{
    struct Case
    {
        bool locked;
        // The menu written as text: each entry with its id, and a bar for a separator. The first
        // entry changes its id along with its name, 1 to lock and 2 to unlock.
        const char* menu;
    };

    for (const auto& [locked, menu] : { Case { false, "Lock=1 | Lock All=3 Unlock All=4" }, Case { true, "Unlock=2 | Lock All=3 Unlock All=4" } })
    {
        toggle.setLocked (locked);
        // The menu is built from the present lock state, so it has to be rebuilt after each
        // change.
        EXPECT_EQ (describeMenu (toggle.rebuildContextMenu()), menu) << "locked " << locked;
    }
}

//==============================================================================
// On screen: these tests need a display, and skip without one.
namespace
{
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
            // Down highlights the first entry and Return picks it. The framework delivers a menu's
            // answer through the message loop, so nothing has happened to the button until the
            // messages are pumped.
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
    EXPECT_EQ (button->lockIcon.getBounds(), juce::Rectangle<int> (29, 93, 13, 13));
    // The owner hears about a lock change through this message, once for locking and once more for
    // unlocking.
    EXPECT_EQ (actions.messages, juce::StringArray ("LockParameterUpdate"));

    // Now it offers "Unlock".
    menu = clickForMenu (*button, window);
    ASSERT_NE (menu, nullptr);
    chooseFirst (*menu);
    EXPECT_FALSE (button->locked);
    EXPECT_FALSE (button->lockIcon.isVisible());
    EXPECT_EQ (actions.messages, juce::StringArray ({ "LockParameterUpdate", "LockParameterUpdate" }));
}

TEST_F (OnScreenButton, CtrlWithALeftClickOpensTheMenuInsteadOfToggling)
{
    auto* menu = clickForMenu (*button, window, left, ctrl);
    ASSERT_NE (menu, nullptr);
    EXPECT_FALSE (button->getToggleState());
    EXPECT_EQ (clicks.count, 0);

    pressKey (*menu, juce::KeyPress::escapeKey);
    pumpMessages (20);
    EXPECT_FALSE (button->locked) << "a dismissed menu does nothing";
    EXPECT_TRUE (actions.messages.isEmpty());
}

TEST_F (OnScreenButton, LeftHandedALeftClickOpensTheMenu)
{
    button->leftHandedMouse = true;
    ASSERT_NE (clickForMenu (*button, window, left), nullptr);
    EXPECT_FALSE (button->getToggleState());
}

TEST_F (OnScreenButton, AMenuAnswerAfterTheButtonIsGoneIsDropped)
{
    auto* menu = clickForMenu (*button, window);
    ASSERT_NE (menu, nullptr);
    // The menu is a component of the window, so it outlives the button and can still be answered.
    // That answer must find out that its button is gone.
    button.reset();

    chooseFirst (*menu);
    EXPECT_EQ (window.getNumChildComponents(), 0) << "the menu has closed, the icon left with the button";
    EXPECT_TRUE (actions.messages.isEmpty());
}
