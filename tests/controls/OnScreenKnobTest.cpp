#include "ControlTestSupport.h"

#include <OnScreenSupport.h>
#include <TestSupport.h>
#include <controls/ModifierReader.h>
#include <controls/OrrelKnob.h>
#include <controls/OrrelKnobPopups.h>
#include <controls/OrrelLookAndFeel.h>
#include <core/FloatParameter.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
    using namespace testing_support;
    using Knob = orrel::OrrelKnob;

    // Waited wherever a bubble must have finished fading in before its opacity is checked.
    constexpr int longerThanAFade = 450;

    /** The plug-in window's part in a knob's life: it turns the knob's drags
        into change gestures on the parameter. */
    struct ParameterWriter : juce::Slider::Listener
    {
        void sliderDragStarted (juce::Slider* s) override { parameterOf (s).beginChangeGesture(); }
        void sliderValueChanged (juce::Slider* s) override { parameterOf (s).setValueNotifyingHost ((float) s->getValue()); }
        void sliderDragEnded (juce::Slider* s) override { parameterOf (s).endChangeGesture(); }

        // The cast is unchecked and the pointer is dereferenced, so this listener may only be
        // added to a Knob that already has a parameter.
        static juce::AudioProcessorParameter& parameterOf (juce::Slider* s) { return *static_cast<Knob*> (s)->attachedParameter; }
    };

    /** Counts a real parameter's change gestures and how deep they nest. */
    struct GestureCounter : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override {}

        void parameterGestureChanged (int, bool starting) override
        {
            ++(starting ? starts : ends);
            // Depth is the number of gestures open at this moment. One opened inside another would
            // take it to 2, and deepest keeps that peak after both have ended.
            depth += starting ? 1 : -1;
            deepest = juce::jmax (deepest, depth);
        }

        int starts = 0, ends = 0, depth = 0, deepest = 0;
    };

    /** A window on the desktop with a knob set up as the plug-in window sets
        its knobs up; the knob's menus open inside the window. */
    struct OnScreenKnob : ::testing::Test
    {
        // The window goes on the desktop last, once the knob is fully set up. When the test is
        // skipped neither the knob nor the desktop window exists, and TearDown still runs, which
        // is why it only uses calls that accept an empty pointer or optional.
        void SetUp() override
        {
            if (! hasDisplay())
                GTEST_SKIP() << "needs a display";

            window.setLookAndFeel (&lookAndFeel);
            window.setSize (700, 340);
            knob = std::make_unique<Knob>();
            window.addAndMakeVisible (*knob);
            knob->attachToParameter (&parameter, makeFilmstrip (65, 75, 76), 65, 121, 210);
            knob->displayMode = Knob::bubbleDisplay;
            knob->bubbleParent = &window;
            knob->bubbleOffsetX = 1.0f;
            knob->bubbleOffsetY = -116.0f;
            knob->addActionListener (&actions);
            onScreen.emplace (window);
        }

        // The order matters: menus are dismissed and their answers delivered while the knob still
        // exists, then the window leaves the desktop, and the look-and-feel is detached last.
        void TearDown() override
        {
            juce::PopupMenu::dismissAllActiveMenus();
            pumpMessages (20);
            onScreen.reset();
            knob.reset();
            window.setLookAndFeel (nullptr);
        }

        /** Opens the knob's menu with a right click; returns the menu's window. */
        juce::Component* openMenu (juce::ModifierKeys buttons = juce::ModifierKeys::rightButtonModifier)
        {
            // New children are added at the end, so the old count is the index of the menu if one
            // opened. Without a new child the result is null, which the callers check before using
            // it.
            const auto before = window.getNumChildComponents();
            SyntheticMouse mouse (*knob);
            mouse.press (buttons);
            mouse.release();
            return window.getNumChildComponents() > before ? window.getChildComponent (before) : nullptr;
        }

        static void press (juce::Component* menu, int keyCode)
        {
            // Hands the key straight to the menu component, so the test does not depend on which
            // window has the keyboard focus.
            menu->keyPressed (juce::KeyPress (keyCode));
        }

        // Declared before the window and the knob, so it is destroyed after the components that
        // use it.
        orrel::OrrelLookAndFeel lookAndFeel { productWithPadlocks ({ makeFilmstrip (1, 64, 64), {}, {} }) };
        FakeParameterHost host;
        FakeParameter& parameter = host.add (std::make_unique<FakeParameter> ("Depth L", 0.3f));
        juce::Component window;
        std::unique_ptr<Knob> knob;
        ActionRecorder actions;
        std::optional<ScopedDesktopWindow> onScreen;
    };
}

TEST_F (OnScreenKnob, TheMenuEditsTheValueAndLocks)
{
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    EXPECT_FALSE (knob->isDragging) << "the release reached the knob";

    // "Edit Value" is the first entry.
    press (menu, juce::KeyPress::downKey);
    press (menu, juce::KeyPress::returnKey);
    pumpMessages (20);
    // The bubble is null until the value is first edited, so this check must precede the calls on
    // it.
    ASSERT_NE (knob->getEditBubble(), nullptr);
    EXPECT_TRUE (knob->getEditBubble()->isVisible());
    EXPECT_TRUE (actions.messages.isEmpty()) << "editing sends no message";

    // "Parameter Lock" follows the separator; its first entry is "Lock".
    const auto before = window.getNumChildComponents();
    menu = openMenu();
    ASSERT_NE (menu, nullptr);
    press (menu, juce::KeyPress::downKey);
    press (menu, juce::KeyPress::downKey);
    press (menu, juce::KeyPress::rightKey);
    // The open menu accounts for one child more than before; anything beyond that is the sub-menu,
    // which is then taken as the last child.
    ASSERT_GT (window.getNumChildComponents(), before + 1) << "the sub-menu opened";
    press (window.getChildComponent (window.getNumChildComponents() - 1), juce::KeyPress::returnKey);
    pumpMessages (20);

    // One choice sets both flags, yet listeners get a single message.
    EXPECT_TRUE (knob->locked && knob->randomLocked);
    EXPECT_EQ (actions.messages, juce::StringArray ("LockParameterUpdate"));
}

TEST_F (OnScreenKnob, AKnobSetUpBeforeJoiningItsWindowOpensItsMenuThere)
{
    // Joining a parent tells a component of no look-and-feel change.
    knob = std::make_unique<Knob>();
    // Attached while it has no parent, unlike the fixture's knob, so the window's look-and-feel
    // cannot be found yet. It has to be looked up when the menu opens.
    knob->attachToParameter (&parameter, makeFilmstrip (65, 75, 76), 65, 121, 210);
    window.addAndMakeVisible (*knob);

    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr) << "the library's look-and-feel opens menus inside the window";
    EXPECT_EQ (&menu->getLookAndFeel(), &lookAndFeel);
}

TEST_F (OnScreenKnob, LeftHandedALeftClickOpensTheMenu)
{
    knob->leftHandedMouse = true;
    auto* menu = openMenu (juce::ModifierKeys::leftButtonModifier);
    ASSERT_NE (menu, nullptr);

    // A dismissed menu must neither lock the knob nor create the edit bubble.
    press (menu, juce::KeyPress::escapeKey);
    pumpMessages (20);
    EXPECT_FALSE (knob->locked);
    EXPECT_EQ (knob->getEditBubble(), nullptr) << "a dismissed menu does nothing";
    EXPECT_TRUE (actions.messages.isEmpty());
}

TEST_F (OnScreenKnob, AMenuAnswerAfterTheKnobIsGoneIsDropped)
{
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    // The menu stays open as a child of the window; the answer chosen below arrives after its
    // target has been destroyed.
    knob.reset();

    // "Edit Value" answers for a knob that is no more.
    press (menu, juce::KeyPress::downKey);
    press (menu, juce::KeyPress::returnKey);
    pumpMessages (50);

    EXPECT_EQ (window.getNumChildComponents(), 0) << "the menu has closed";
    EXPECT_TRUE (actions.messages.isEmpty());
}

TEST_F (OnScreenKnob, AValueBubbleFadingOutComesBackAtTheNextUse)
{
    SyntheticMouse mouse (*knob);
    // A click is enough to create the value bubble, so the pointer is only read after it.
    mouse.click();
    pumpMessages (longerThanAFade);
    auto& bubble = *knob->getValueBubble();
    ASSERT_TRUE (bubble.isShowing());

    // Half a second after the release it fades out through a proxy image.
    for (int waited = 0; bubble.isVisible() && waited < 500; waited += 5)
        pumpMessages (5);

    ASSERT_FALSE (bubble.isVisible());
    // Polling in steps of 5 stops soon after the bubble hides, while the image that fades in its
    // place is still a child. This count proves that the next press falls within the fade.
    ASSERT_EQ (window.getNumChildComponents(), 3) << "the knob, the bubble and its fading image";

    mouse.press();
    EXPECT_TRUE (bubble.isVisible());
    // Read straight after the press, before messages are pumped, so the new fade has had no time
    // to progress.
    EXPECT_LT (bubble.getAlpha(), 0.5f) << "a fresh fade-in from transparent";
    pumpMessages (longerThanAFade);
    EXPECT_NEAR (bubble.getAlpha(), 0.95f, 0.01f);
    mouse.release();
}

TEST_F (OnScreenKnob, AnEditRequestDuringAFadeOutShowsTheEditor)
{
    knob->editValue();
    pumpMessages (longerThanAFade);
    auto& bubble = *knob->getEditBubble();
    auto& editor = bubble.getEditor();

    // Calls the editor's Escape handler directly, which cancels the edit without needing keyboard
    // focus.
    bubble.textEditorEscapeKeyPressed (editor);
    pumpMessages (250 + 100);
    // Without this the second request might meet a bubble that is still fully shown, and the test
    // would prove nothing.
    ASSERT_FALSE (bubble.isVisible()) << "fading out";

    knob->editValue();
    EXPECT_TRUE (bubble.isVisible());
    pumpMessages (longerThanAFade);
    EXPECT_TRUE (bubble.isShowing());
    EXPECT_NEAR (bubble.getAlpha(), 0.95f, 0.01f);
    // The whole text is selected again, so typing replaces the old value.
    EXPECT_EQ (editor.getHighlightedRegion(), juce::Range<int> (0, editor.getTotalNumChars()));
}

// The knob only reports drags to its slider listeners; ParameterWriter turns them into gestures
// and values on the parameter, and GestureCounter watches the result. The steps build on each
// other: the gesture counts add up from start to end, and each step starts from the value the one
// before it left.
TEST (OnScreenKnobOnAProcessor, FollowsARealDragAnAltClickAndATypedValue)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs a display";

    auto processor = makeProcessor();
    auto& depth = *processor->getParameters()[FloatParameter::depthL];
    GestureCounter gestures;
    depth.addListener (&gestures);

    juce::Component window;
    window.setLookAndFeel (processor->lookAndFeel.get());
    window.setSize (700, 340);
    Knob knob;
    window.addAndMakeVisible (knob);
    knob.attachToParameter (&depth, makeFilmstrip (65, 75, 76), 65, 254, 210);
    knob.displayMode = Knob::bubbleDisplay;
    knob.bubbleParent = &window;
    ParameterWriter writer;
    knob.addListener (&writer);

    {
        // The inner scope takes the window off the desktop before the listeners and the
        // look-and-feel are detached below.
        const ScopedDesktopWindow onScreen (window);
        PeerInput input (window);
        const auto centre = knob.getBounds().getCentre().toFloat();

        // A drag up by 50 pixels turns a fifth of the way.
        input.moveTo (centre);
        input.press();
        input.dragTo (centre - juce::Point<float> (0.0f, 25.0f));
        input.dragTo (centre - juce::Point<float> (0.0f, 50.0f));
        input.release();
        // 50 pixels make 0.2, so the full range takes 250. The parameter starts at 0.5 and ends at
        // 0.7, and both drag steps belong to one gesture.
        EXPECT_NEAR (depth.getValue(), 0.7f, 1e-4f);
        EXPECT_EQ (depth.getText (depth.getValue(), 4), "70%");
        EXPECT_EQ (gestures.starts, 1);
        EXPECT_EQ (gestures.ends, 1);

        // An Alt click goes back to the default, in a gesture of its own.
        input.pause();
        // The drag left the pointer 50 pixels above the centre, so it is moved back before the
        // click.
        input.moveTo (centre);
        input.press (juce::ModifierKeys::altModifier);
        input.release();
        EXPECT_FLOAT_EQ (depth.getValue(), depth.getDefaultValue());
        EXPECT_EQ (gestures.starts, 2);
        EXPECT_EQ (gestures.ends, 2);

        // Shift-click, type and Return: the parameter takes the typed value.
        input.pause();
        input.press (juce::ModifierKeys::shiftModifier);
        input.release();
        ASSERT_NE (knob.getEditBubble(), nullptr);
        auto& editor = knob.getEditBubble()->getEditor();
        // The typed keys go through the window's peer to whichever component has the focus, so the
        // editor must hold it first.
        ASSERT_TRUE (editor.hasKeyboardFocus (false));
        input.type ("25");
        input.pressReturn();
        // The editor takes percent: "25" without a sign becomes 0.25 and is shown again as "25%".
        EXPECT_FLOAT_EQ (depth.getValue(), 0.25f);
        EXPECT_EQ (editor.getText(), "25%");
        EXPECT_EQ (gestures.starts, 2) << "a typed value takes no gesture";

        // The typed value went to the parameter; this call brings the knob's own position into
        // line with it.
        knob.updateFromParameter();
        EXPECT_NEAR (knob.getValue(), 0.25, 1e-6);

        // A real double-click resets it; the framework sends the double-click
        // after the second release, so no gesture opens inside another.
        input.pause();
        input.moveTo (centre);
        input.press();
        input.release();
        input.press();
        input.release();
        EXPECT_FLOAT_EQ (depth.getValue(), depth.getDefaultValue());
        // Three more than before: one gesture for each of the two presses and one for the reset.
        // Because the reset follows the second release, the depth stays at 1.
        EXPECT_EQ (gestures.starts, 5);
        EXPECT_EQ (gestures.ends, 5);
        EXPECT_EQ (gestures.deepest, 1);

        // The release of a right click that opened the menu still reaches the
        // knob, which then follows its parameter again.
        input.pause();
        input.press ({}, juce::ModifierKeys::rightButtonModifier);
        input.release();
        EXPECT_EQ (window.getNumChildComponents(), 4) << "the knob, its two bubbles and the menu";
        // Had the menu swallowed the release, the knob would still count as dragged.
        EXPECT_FALSE (knob.isDragging);
        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (20);
    }

    // The writer is declared after the knob and so destroyed before it; it has to be removed while
    // both exist.
    knob.removeListener (&writer);
    window.removeChildComponent (&knob);
    // The look-and-feel belongs to the processor, so the window lets go of it before either is
    // destroyed.
    window.setLookAndFeel (nullptr);
    depth.removeListener (&gestures);
}
