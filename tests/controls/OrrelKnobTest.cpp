/*
 * Tests a filmstrip knob: how it binds to a parameter, draws frames, answers mouse and wheel, and
 * runs its value popups, typed-value bubble and menu. Most tests call the knob directly or through
 * a synthetic mouse and read the recorded slider events; the later ones put a window on the
 * desktop for real menus, fades and input. Values travel in a loop: the knob notifies its owner,
 * the owner writes the parameter, and updateFromParameter brings the result back silently. Only a
 * typed value in the bubble goes straight to the parameter.
 */
#include "ControlTestSupport.h"
#include "PaintingSupport.h"

#include <OnScreenSupport.h>
#include <TestSupport.h>
#include <controls/ModifierReader.h>
#include <controls/OrrelKnob.h>
#include <controls/OrrelKnobPopups.h>
#include <controls/OrrelLookAndFeel.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/FloatParameter.h>
#include <core/ProductLook.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{
    using namespace testing_support;
    using Knob = orrel::OrrelKnob;

    constexpr int left = juce::ModifierKeys::leftButtonModifier;
    constexpr int right = juce::ModifierKeys::rightButtonModifier;

    /** A window holding one knob bound to a parameter, listened to as the
        plug-in window listens. */
    struct KnobTest : ::testing::Test
    {
        KnobTest()
        {
            window.setLookAndFeel (&lookAndFeel);
            window.setSize (700, 340);
            window.addAndMakeVisible (knob);
            knob.attachToParameter (&parameter, filmstrip, 65, 121, 210);
            // Without a parent the popup of display mode 1 would ask for the
            // screen, which a test without a display has none of.
            knob.bubbleParent = &window;
            knob.addListener (&slider);
            knob.addActionListener (&actions);
        }

        ~KnobTest() override
        {
            // Both recorders are declared after the knob and so are destroyed before it. They must
            // be taken off here, while all three still exist.
            knob.removeActionListener (&actions);
            knob.removeListener (&slider);
            window.setLookAndFeel (nullptr);
        }

        /** The plug-in window's set-up: value bubbles above the knob. */
        void setUpAsTheWindow()
        {
            // Call this after attachToParameter, because the vertical offset below depends on the
            // height the knob got from its frames.
            knob.displayMode = Knob::bubbleDisplay;
            knob.valueLabel.setVisible (false);
            knob.bubbleParent = &window;
            knob.popupArrowLength = -1;
            knob.popupPlacements = 2;
            knob.bubbleOffsetX = 1.0f;
            // For the fixture's 76 pixel frames this gives -116, for 60 pixel frames -100.
            knob.bubbleOffsetY = -40.0f - (float) knob.getHeight();
        }

        int shownFrame()
        {
            // Each frame of the test strip can be recognised by its pixels. The result is the
            // number of the frame found at the knob's centre, or -1 if nothing was drawn there.
            return frameAt (paintComponent (knob), knob.getWidth() / 2, knob.getHeight() / 2);
        }

        /** The value the knob holds for a parameter value, on its grid. */
        double snapped (double value) { return juce::NormalisableRange<double> (0.0, 1.0, knob.getInterval()).snapToLegalValue (value); }

        // Declared first so that it outlives the window and knob that use it. The window in turn
        // comes before the knob, which can then leave a living parent.
        orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
        FakeParameterHost host;
        FakeParameter& parameter = host.add (std::make_unique<FakeParameter> ("Depth L", 0.3f));
        juce::Image filmstrip = makeFilmstrip (65, 75, 76);
        juce::Component window;
        Knob knob;
        SliderRecorder slider;
        ActionRecorder actions;
    };
}

TEST_F (KnobTest, BindsToItsParameter)
{
    EXPECT_EQ (knob.attachedParameter, &parameter);
    EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    // Unlike the button's, the knob's lock icon is a child of the knob itself.
    EXPECT_EQ (knob.getNumChildComponents(), 1) << "the lock icon only: no slider text box";
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (knob.getRange(), juce::Range<double> (0.0, 1.0));
    // One divided by the number of steps less one. The framework's default step count is
    // 2147483647; five choices give 0.25 by the same rule.
    EXPECT_DOUBLE_EQ (knob.getInterval(), 1.0 / 2147483646.0) << "the spacing of the parameter's values";
    EXPECT_NEAR (knob.getValue(), 0.3, 1e-7);
    EXPECT_TRUE (knob.isDoubleClickReturnEnabled());
    EXPECT_NEAR (knob.getDoubleClickReturnValue(), 0.3, 1e-7);
    EXPECT_TRUE (knob.lockEnabled && knob.editValueEnabled && knob.randomLockEnabled);
    EXPECT_EQ (knob.getTitle(), "Depth L");
    EXPECT_EQ (knob.getKnobName(), "Depth L");
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (121, 210, 75, 76));
    EXPECT_EQ (knob.getTextFromValue (0.5), "50.0 %") << "shown whole, not cut to four characters";
    EXPECT_TRUE (slider.events.isEmpty()) << "binding notifies no one";
}

TEST_F (KnobTest, UnboundItShowsNaAndOffersNothing)
{
    Knob loose;
    window.addAndMakeVisible (loose);
    loose.attachToParameter (nullptr, filmstrip, 65, 10, 10);

    // Without a parameter to ask for its steps, the knob takes a fixed fine grid and rests in the
    // middle.
    EXPECT_DOUBLE_EQ (loose.getInterval(), 0.001);
    EXPECT_DOUBLE_EQ (loose.getValue(), 0.5);
    EXPECT_DOUBLE_EQ (loose.getDoubleClickReturnValue(), 0.5);
    EXPECT_EQ (loose.getTextFromValue (0.2), "na");
    EXPECT_FALSE (loose.lockEnabled || loose.editValueEnabled || loose.randomLockEnabled);

    // Showing a menu without a display would crash: the right click opens none.
    SyntheticMouse mouse (loose);
    mouse.press (right);
    mouse.release();

    // With no parameter the refresh has nothing to read and must leave the value where it is.
    loose.updateFromParameter();
    EXPECT_DOUBLE_EQ (loose.getValue(), 0.5);
}

TEST_F (KnobTest, ShowsTheFrameOfItsValue)
{
    struct Case
    {
        double value;
        int frame;
    };

    // 65 frames make 64 steps, and a part step is dropped: 0.9999 x 64 is 63.99 and shows frame
    // 63. The last frame is kept for exactly 1.0.
    for (const auto [value, frame] : { Case { 0.0, 0 }, Case { 0.5, 32 }, Case { 0.9999, 63 }, Case { 1.0, 64 } })
    {
        knob.setValue (value, juce::dontSendNotification);
        EXPECT_EQ (shownFrame(), frame) << "value " << value;
    }
}

TEST_F (KnobTest, ATempoRangeStepsThroughItsShorterStrip)
{
    // As the Rate knob switches to the 14 tempo divisions.
    knob.setFilmstrip (makeFilmstrip (14, 75, 76), 14);
    // Fourteen positions have thirteen gaps between them, so the grid is in thirteenths.
    knob.setRange (0.0, 1.0, 1.0 / 13.0);

    for (int division = 0; division < 14; ++division)
    {
        knob.setValue (division / 13.0, juce::dontSendNotification);
        // Most thirteenths have no exact binary form. If such a value fell just short of its step
        // and were cut down, a division would show its neighbour's frame.
        EXPECT_EQ (shownFrame(), division);
    }
}

TEST_F (KnobTest, SizesItselfFromTheFramesInEachDisplayMode)
{
    struct Case
    {
        int displayMode;
        juce::Rectangle<int> bounds;
    };

    const auto strip = makeFilmstrip (32, 64, 64);

    for (const auto& [displayMode, bounds] : { Case { Knob::labelDisplay, { 5, 6, 64, 90 } },
                                               Case { Knob::popupDisplay, { 5, 6, 64, 64 } },
                                               Case { Knob::bubbleDisplay, { 5, 6, 64, 64 } } })
    {
        Knob sized;
        // The mode has to be set before attaching, as that is when the knob sizes itself and lays
        // out its label.
        sized.displayMode = displayMode;
        sized.attachToParameter (&parameter, strip, 32, 5, 6);

        EXPECT_EQ (sized.getBounds(), bounds) << "display mode " << displayMode;
        EXPECT_EQ (sized.valueLabel.isVisible(), displayMode == Knob::labelDisplay);

        if (displayMode == Knob::labelDisplay)
        {
            // The label starts 6 pixels below the 64 pixel frame and is 16 high. The knob ends 4
            // pixels lower still, which makes the height of 90.
            EXPECT_EQ (sized.valueLabel.getBounds(), juce::Rectangle<int> (0, 70, 64, 16));
            EXPECT_EQ (sized.valueLabel.getParentComponent(), &sized);
            EXPECT_EQ (sized.valueLabel.getText(), "Depth L") << "the name until the first update";
            EXPECT_EQ (sized.valueLabel.getFont().getTypefaceName(), "OrrelKnob");
            EXPECT_FLOAT_EQ (sized.valueLabel.getFont().getHeight(), 14.0f);
            EXPECT_EQ (sized.valueLabel.getJustificationType(), juce::Justification (juce::Justification::centred));
        }
    }
}

TEST_F (KnobTest, WithoutUsableFramesItDrawsNothing)
{
    struct Case
    {
        juce::Image image;
        int numFrames;
    };

    // The fixture has already given the knob a good strip. Each of these must replace it with
    // nothing, not leave the old frames showing.
    for (const auto& [image, numFrames] : { Case { {}, 65 }, Case { filmstrip, 0 }, Case { filmstrip, -3 } })
    {
        knob.setFilmstrip (image, numFrames);
        EXPECT_EQ (knob.getFrameCount(), 0);
        EXPECT_EQ (shownFrame(), -1);
    }
}

TEST_F (KnobTest, ADragFollowsTheMouseBetweenOneStartAndOneEnd)
{
    SyntheticMouse mouse (knob);
    mouse.press();
    EXPECT_TRUE (knob.isDragging);

    // A full turn takes 250 pixels, up or to the right.
    mouse.dragBy (0.0f, -25.0f);
    mouse.dragBy (25.0f, 0.0f);
    // 25 pixels up and 25 to the right add up: 50 / 250 is 0.2 on top of the default 0.3.
    EXPECT_NEAR (knob.getValue(), 0.5, 1e-6);

    // The owner's refresh waits while the knob is held.
    parameter.setValueNotifyingHost (0.9f);
    // The parameter now says 0.9. Following it in mid-drag would pull the knob out of the user's
    // hand.
    knob.updateFromParameter();
    EXPECT_NEAR (knob.getValue(), 0.5, 1e-6);

    mouse.release();
    EXPECT_FALSE (knob.isDragging);
    EXPECT_EQ (slider.sequence(), "start value value end");

    knob.updateFromParameter();
    // The parameter holds a float and the knob a double on its own grid, so the expected value is
    // snapped the same way before an exact comparison.
    EXPECT_EQ (knob.getValue(), snapped (0.9f));
    EXPECT_EQ (slider.sequence(), "start value value end") << "a refresh notifies no one";
}

TEST_F (KnobTest, AltClickReturnsToTheDefaultWithAnyButton)
{
    // The reset must come before the choice between dragging and opening the menu, since a right
    // click would otherwise ask for a menu here.
    for (const auto buttons : { left, right })
    {
        SyntheticMouse mouse (knob);

        // An earlier drag leaves its state in the slider.
        mouse.press();
        mouse.dragBy (0.0f, -100.0f);
        mouse.release();
        // The preparing drag has filled the recorder; only the reset's own events may count below.
        slider.events.clear();

        mouse.holdKeys (juce::ModifierKeys::altModifier);
        mouse.press (buttons);
        mouse.dragBy (0.0f, -50.0f);
        mouse.release();

        EXPECT_EQ (knob.getValue(), snapped (0.3f));
        // Had the 50 pixel movement been followed, the value would have moved by 0.2 and a second
        // "value" would appear.
        EXPECT_EQ (slider.sequence(), "start value end") << "no drag follows the reset";
    }
}

TEST_F (KnobTest, AResetOutsideTheRangeDoesNothing)
{
    // The new range leaves out the default of 0.3. The reset is dropped altogether: no clamping to
    // 0.5 and no empty gesture.
    knob.setRange (0.5, 1.0, 0.0);
    knob.setValue (0.8, juce::dontSendNotification);

    SyntheticMouse mouse (knob);
    mouse.holdKeys (juce::ModifierKeys::altModifier);
    mouse.click();

    EXPECT_DOUBLE_EQ (knob.getValue(), 0.8);
    EXPECT_TRUE (slider.events.isEmpty());
}

TEST_F (KnobTest, ADoubleClickResetsTheKnobButNotFromItsLabel)
{
    knob.setValue (0.8, juce::dontSendNotification);
    SyntheticMouse mouse (knob);

    mouse.doubleClick();
    EXPECT_EQ (knob.getValue(), snapped (0.3f));
    // Each press drags; the framework sends the double-click after the second
    // release, so the reset's own gesture follows and never nests.
    EXPECT_EQ (slider.sequence(), "start end start end start value end");

    knob.setValue (0.8, juce::dontSendNotification);
    // The event now comes from the label, where a double-click opens the text editor, so the knob
    // must not take it as a reset.
    mouse.doubleClick (&knob.valueLabel);
    EXPECT_EQ (knob.getValue(), snapped (0.8));
}

TEST_F (KnobTest, ShiftClickOpensTheTypedValueBubbleWithoutADrag)
{
    setUpAsTheWindow();
    // The knob is not refreshed afterwards and still holds 0.3. The bubble must therefore take its
    // text from the parameter.
    parameter.setValueNotifyingHost (0.25f);

    SyntheticMouse mouse (knob);
    mouse.click();
    // The plain click before this leaves an earlier gesture behind in the slider, the state in
    // which a stray drag could continue. Its events are cleared.
    slider.events.clear();
    const auto before = knob.getValue();

    mouse.holdKeys (juce::ModifierKeys::shiftModifier);
    mouse.press();
    mouse.dragBy (0.0f, -50.0f);
    mouse.release();

    auto* bubble = knob.getEditBubble();
    ASSERT_NE (bubble, nullptr);
    EXPECT_EQ (bubble->getParentComponent(), &window);
    EXPECT_TRUE (bubble->isVisible());
    EXPECT_EQ (bubble->getEditor().getText(), "25.0 %");
    // All six characters of "25.0 %" are selected, so typing replaces the old text.
    EXPECT_EQ (bubble->getEditor().getHighlightedRegion(), juce::Range<int> (0, 6));
    EXPECT_TRUE (slider.events.isEmpty()) << "nor does a drag follow";
    EXPECT_EQ (knob.getValue(), before);
}

TEST_F (KnobTest, TheMenuOffersEditValueAndTheLockSection)
{
    const auto editValue = "Edit Value=" + juce::String (Knob::editValueMenuId);
    // Brackets hold the contents of a sub-menu. The bar before it stands for a separator, which
    // appears only when both sections are there.
    const juce::String lockSubMenu = "Parameter Lock[Lock=1 | Lock All=3 Unlock All=4]";
    EXPECT_EQ (describeMenu (knob.rebuildContextMenu()), editValue + " | " + lockSubMenu);

    knob.lockEnabled = false;
    EXPECT_EQ (describeMenu (knob.rebuildContextMenu()), editValue) << "Edit Value alone, no separator";

    knob.lockEnabled = true;
    knob.editValueEnabled = false;
    EXPECT_EQ (describeMenu (knob.rebuildContextMenu()), lockSubMenu) << "the lock sub-menu alone";
}

TEST_F (KnobTest, LeftHandedTheRightButtonDrags)
{
    knob.leftHandedMouse = true;
    SyntheticMouse mouse (knob);
    mouse.press (right);
    mouse.dragBy (0.0f, -50.0f);
    mouse.release();

    // 50 of the 250 pixels for a full turn, added to 0.3.
    EXPECT_NEAR (knob.getValue(), 0.5, 1e-6);
    EXPECT_EQ (slider.sequence(), "start value end");
}

TEST_F (KnobTest, TheWheelStepsAContinuousValueByTheSliderRule)
{
    SyntheticMouse mouse (knob);

    // Each event needs a new time: the slider ignores a repeat of the last one.
    mouse.wheel (0.1f);
    mouse.wheel (0.1f);
    // The slider moves by 0.15 of its range per unit of wheel: 0.1 gives 0.015, and two events
    // lead from 0.3 to 0.33.
    EXPECT_NEAR (knob.getValue(), 0.33, 1e-6);
    EXPECT_EQ (slider.sequence(), "start value end start value end");

    // A reversed wheel turns the sign round and takes one step of 0.015 back off.
    mouse.wheel (0.1f, true);
    EXPECT_NEAR (knob.getValue(), 0.315, 1e-6);
}

TEST (KnobWheel, ADiscreteParameterStepsItsChoicesAndWrapsAround)
{
    struct Case
    {
        float from;
        float dy;
        bool reversed;
        float to;
    };

    FakeParameterHost host;
    auto& choice = host.add (std::make_unique<FakeChoiceParameter>());
    Knob knob;
    // In label mode the value is shown in the knob's own label. This knob has no parent, so a
    // popup would have no window to go to.
    knob.displayMode = Knob::labelDisplay;
    knob.attachToParameter (&choice, {}, 0, 0, 0);
    SliderRecorder slider;
    knob.addListener (&slider);
    EXPECT_DOUBLE_EQ (knob.getInterval(), 0.25) << "the knob holds each of the five choices";

    // One wheel event moves one choice, whatever the 0.15 rule would give. Past either end it
    // wraps: up from 1.0 goes to 0.0, and down from 0.0 goes to 1.0.
    for (const auto& [from, dy, reversed, to] : { Case { 0.0f, 1.0f, false, 0.25f },
                                                  Case { 0.25f, 1.0f, false, 0.5f },
                                                  Case { 0.5f, -1.0f, false, 0.25f },
                                                  Case { 0.5f, 1.0f, true, 0.25f },
                                                  Case { 1.0f, 1.0f, false, 0.0f },
                                                  Case { 0.0f, -1.0f, false, 1.0f } })
    {
        knob.setValue (from, juce::dontSendNotification);
        slider.events.clear();

        SyntheticMouse mouse (knob);
        mouse.wheel (dy, reversed);

        EXPECT_DOUBLE_EQ (knob.getValue(), to) << from << " by " << dy << (reversed ? " reversed" : "");
        // A discrete step reports a bare value change, without the start and end that surround a
        // continuous wheel step.
        EXPECT_EQ (slider.sequence(), "value");
    }

    EXPECT_EQ (knob.getTextFromValue (0.75), "Ramp Up");
    EXPECT_EQ (knob.getTextFromValue (1.0), "Ramp Down") << "shown whole";
    // The recorder was declared after the knob and is destroyed first, so it has to be removed by
    // hand.
    knob.removeListener (&slider);
}

TEST (KnobWheel, ParametersWithFewerThanTwoStepsDivideByNothing)
{
    // The spacing is one over the steps less one. A count of 1 would divide by zero and a count of
    // 0 would turn the spacing negative, so both must give 0, which means no grid.
    for (const int steps : { 0, 1 })
    {
        FakeParameterHost host;
        auto& single = host.add (std::make_unique<FakeChoiceParameter> (juce::StringArray { "Only" }));
        auto& stepless = host.add (std::make_unique<FakeParameter> ("Free", 0.5f, steps));

        // The casts give the list a common element type; it cannot be deduced from pointers to two
        // different classes.
        for (auto* parameter : { (juce::AudioProcessorParameter*) &single, (juce::AudioProcessorParameter*) &stepless })
        {
            Knob knob;
            knob.displayMode = Knob::labelDisplay;
            knob.attachToParameter (parameter, {}, 0, 0, 0);
            EXPECT_DOUBLE_EQ (knob.getInterval(), 0.0);

            SyntheticMouse mouse (knob);
            mouse.wheel (1.0f);
            // A division by zero in the wheel's step would leave an infinity or a not-a-number as
            // the knob's value.
            EXPECT_TRUE (std::isfinite (knob.getValue()));
            EXPECT_GE (knob.getValue(), 0.0);
            EXPECT_LE (knob.getValue(), 1.0);
        }
    }
}

TEST_F (KnobTest, FollowsItsParameterWithoutNotifying)
{
    parameter.setValueNotifyingHost (0.75f);
    knob.updateFromParameter();
    EXPECT_EQ (knob.getValue(), snapped (0.75f));

    knob.updateFromParameter();
    // Gives a notification that was posted instead of sent at once the time to arrive, so that the
    // empty record below covers both kinds.
    pumpMessages (10);
    EXPECT_TRUE (slider.events.isEmpty());
}

TEST_F (KnobTest, ThePointerEnteringIsAnnounced)
{
    SyntheticMouse mouse (knob);
    mouse.enter();
    mouse.exit();
    mouse.enter();
    // Action messages are posted to the message loop, so none can be seen before it has run. Two
    // entries and one exit give two messages, as leaving sends none.
    pumpMessages (20);

    EXPECT_EQ (actions.messages, juce::StringArray ({ "OrrelKnobName", "OrrelKnobName" }));
}

TEST_F (KnobTest, TheLabelTakesTypedValuesAndShowsTheValue)
{
    // The fixture bound the knob in its default mode. Attaching again lays it out for the new one.
    knob.displayMode = Knob::labelDisplay;
    knob.attachToParameter (&parameter, filmstrip, 65, 121, 210);

    EXPECT_FALSE (knob.valueLabel.isEditableOnSingleClick());
    EXPECT_TRUE (knob.valueLabel.isEditableOnDoubleClick());
    EXPECT_FALSE (knob.valueLabel.doesLossOfFocusDiscardChanges());

    // Stands in for typing into the label. The parameter reads "80" as a percentage, and the label
    // then shows its own formatting of the result.
    knob.valueLabel.setText ("80", juce::sendNotificationSync);
    EXPECT_EQ (knob.getValue(), snapped (0.8f));
    EXPECT_EQ (knob.valueLabel.getText(), "80.0 %");

    pumpMessages (10);
    EXPECT_EQ (slider.sequence(), "value") << "an ordinary value change for the owner";
    EXPECT_EQ (parameter.valueChanges, 0) << "the owner writes the parameter, not the knob";
}

TEST_F (KnobTest, TheLabelMovesWhileItsEditorIsOpen)
{
    knob.displayMode = Knob::labelDisplay;
    knob.attachToParameter (&parameter, filmstrip, 65, 121, 210);
    juce::TextEditor editor;

    knob.editorShown (&knob.valueLabel, editor);
    // 75 / 2 - 35 is 2 in whole numbers, so the label shifts 2 pixels to the right. Its height and
    // its top, 6 below the 76 pixel frame, stay the same.
    EXPECT_EQ (knob.valueLabel.getBounds(), juce::Rectangle<int> (75 / 2 - 35, 82, 75, 16));

    knob.editorHidden (&knob.valueLabel, editor);
    EXPECT_EQ (knob.valueLabel.getBounds(), juce::Rectangle<int> (0, 82, 75, 16));
    EXPECT_EQ (knob.getTimerInterval (0), 50);
}

TEST_F (KnobTest, EveryUseHoldsThePopupsForTheirTime)
{
    setUpAsTheWindow();
    SyntheticMouse mouse (knob);

    // Reads 0 for a timer that is not running. The bubble must exist already, so the table below
    // asks for the typed-value timer only from the edit request on.
    auto valueBubbleTimer = [this] { return knob.getValueBubble()->isTimerRunning() ? knob.getValueBubble()->getTimerInterval() : 0; };
    auto editBubbleTimer = [this] { return knob.getEditBubble()->isTimerRunning() ? knob.getEditBubble()->getTimerInterval() : 0; };

    // A wheel step makes the bubble without a timer: it stays until the pointer leaves.
    mouse.wheel (0.1f);
    EXPECT_TRUE (knob.getValueBubble()->isVisible());
    EXPECT_EQ (valueBubbleTimer(), 0);

    // One way of using the knob, the timer to read afterwards, and the hold time expected there.
    struct Case
    {
        const char* use;
        std::function<void()> act;
        std::function<int()> timer;
        int milliseconds;
    };

    // The rows run in order on one knob and build on each other. The press in the sixth row finds
    // the bubble that the edit request opened, and the value-bubble rows have to come before that
    // request.
    const Case cases[] {
        { "next wheel step", [&] { mouse.wheel (0.1f); }, valueBubbleTimer, 600 },
        { "release", [&] { mouse.press(); mouse.release(); }, valueBubbleTimer, 500 },
        { "exit", [&] { mouse.exit(); }, valueBubbleTimer, 500 },
        { "double-click", [&] { mouse.doubleClick(); }, valueBubbleTimer, 600 },
        { "edit request", [&] { knob.editValue(); }, editBubbleTimer, 0 },
        { "press with the typed-value bubble open", [&] { mouse.press(); mouse.release(); }, editBubbleTimer, 250 },
        { "wheel with the typed-value bubble open", [&] { knob.editValue(); mouse.wheel (0.1f); }, editBubbleTimer, 150 },
        { "Escape", [&] { knob.editValue(); knob.getEditBubble()->textEditorEscapeKeyPressed (knob.getEditBubble()->getEditor()); }, editBubbleTimer, 250 },
        { "focus loss", [&] { knob.editValue(); knob.getEditBubble()->textEditorFocusLost (knob.getEditBubble()->getEditor()); }, editBubbleTimer, 500 },
    };

    for (const auto& [use, act, timer, milliseconds] : cases)
    {
        act();
        EXPECT_EQ (timer(), milliseconds) << use;
    }

    // A drag closes the typed-value bubble at once.
    knob.editValue();
    // The press alone only sets a hold time, as the table shows. It is the first movement that
    // closes the bubble.
    mouse.press();
    mouse.dragBy (0.0f, -5.0f);
    EXPECT_FALSE (knob.getEditBubble()->isVisible());
    EXPECT_EQ (editBubbleTimer(), 0);
    mouse.release();
}

TEST_F (KnobTest, OtherModesHoldTheirPopupsToo)
{
    // The fixture's knob stays in display mode 1 here, where a popup takes the place of the value
    // bubble. Allowing one placement makes its position predictable.
    knob.popupPlacements = juce::BubbleComponent::below;
    SyntheticMouse mouse (knob);
    knob.editValue();
    auto& edit = *knob.getEditBubble();

    mouse.press();
    EXPECT_EQ (edit.getTimerInterval(), 150) << "a press outside display mode 2";
    ASSERT_NE (knob.getValuePopup(), nullptr);
    // While the knob is held its popup must not time out; the release starts the countdown.
    EXPECT_FALSE (knob.getValuePopup()->isTimerRunning());
    mouse.release();
    EXPECT_EQ (knob.getValuePopup()->getTimerInterval(), 500);

    // When its timer fires the popup deletes itself; the next use makes another.
    knob.getValuePopup()->timerCallback();
    EXPECT_EQ (knob.getValuePopup(), nullptr);
    EXPECT_EQ (window.getNumChildComponents(), 2) << "the knob and the typed-value bubble";

    mouse.wheel (0.1f);
    ASSERT_NE (knob.getValuePopup(), nullptr);
    EXPECT_FALSE (knob.getValuePopup()->isTimerRunning()) << "a new popup from the wheel keeps no timer";
    EXPECT_GE (knob.getValuePopup()->getY(), knob.getBottom()) << "placed below, as allowed";
    EXPECT_EQ (knob.getValuePopup()->getText(), knob.getTextFromValue (knob.getValue()));
    // The second step finds a popup already there, and only then is a hold time set.
    mouse.wheel (0.1f);
    EXPECT_EQ (knob.getValuePopup()->getTimerInterval(), 500);

    // In label mode there is no popup to hold. The knob runs its own timer 0 instead, with 200 ms
    // on entering and 450 ms on leaving.
    Knob labelled;
    labelled.displayMode = Knob::labelDisplay;
    labelled.attachToParameter (&parameter, filmstrip, 65, 0, 0);
    SyntheticMouse onLabelled (labelled);
    onLabelled.enter();
    EXPECT_EQ (labelled.getTimerInterval (0), 200);
    onLabelled.exit();
    EXPECT_EQ (labelled.getTimerInterval (0), 450);
}

TEST_F (KnobTest, TheValueBubbleSitsAboveTheKnobAtTheWindowsOffsets)
{
    // A round size keeps the sums simple. The strip has to be in place before the set-up, which
    // reads the knob's height.
    knob.attachToParameter (&parameter, makeFilmstrip (10, 60, 60), 10, 121, 210);
    setUpAsTheWindow();
    ASSERT_EQ (knob.bubbleOffsetY, -100.0f);

    SyntheticMouse mouse (knob);
    mouse.wheel (0.1f);

    const auto bounds = knob.getValueBubble()->getBounds();
    // The top lies at 210 - 35 and the bubble is 25 high, so it ends at 200, 10 pixels clear of
    // the knob.
    EXPECT_EQ (bounds.getY(), 175) << "35 pixels above the knob's top";
    EXPECT_EQ (bounds.getHeight(), 25);
    EXPECT_NEAR (bounds.getCentreX(), knob.getBounds().getCentreX() + 1, 1) << "centred, shifted 1 pixel right";
    EXPECT_EQ (knob.getValueBubble()->getText(), knob.getTextFromValue (knob.getValue()));

    const auto textWidth = (int) std::ceil (lookAndFeel.getSliderPopupFont (knob).getStringWidthFloat (knob.getValueBubble()->getText()));
    // The text is measured because its width depends on the font. A text 40 pixels wide would give
    // (60 - 60) / 2 + 1, so x = 122, and a width of 61.
    EXPECT_EQ (bounds, juce::Rectangle<int> (121 + (60 - (textWidth + 20)) / 2 + 1, 175, textWidth + 21, 25));
}

TEST_F (KnobTest, ThePointerPopupCarriesTheValueAtTheKnobsOpacity)
{
    // Set before the press, because the popup is created by the press and keeps the opacity it has
    // then.
    knob.bubbleOpacity = 0.8f;
    SyntheticMouse mouse (knob);
    mouse.press();

    auto& popup = *knob.getValuePopup();
    EXPECT_EQ (popup.getParentComponent(), &window);
    EXPECT_TRUE (popup.isVisible() && popup.isAlwaysOnTop());
    EXPECT_FLOAT_EQ (popup.getAlpha(), 0.8f);
    EXPECT_EQ (popup.getText(), "30.0 %");

    // The text's width in the slider popup font plus 18, and 1.6 lines of it.
    int width = 0, height = 0;
    popup.getContentSize (width, height);
    EXPECT_EQ (width, (int) std::ceil (lookAndFeel.getSliderPopupFont (knob).getStringWidthFloat ("30.0 %")) + 18);
    EXPECT_EQ (height, 22);

    mouse.dragBy (0.0f, -25.0f);
    // 25 of 250 pixels add 0.1 to 0.3. The same popup is updated in place, so the reference taken
    // above stays good throughout the drag.
    EXPECT_EQ (popup.getText(), "40.0 %");
    EXPECT_FLOAT_EQ (popup.getAlpha(), 0.8f) << "the same opacity for its whole life";
    mouse.release();
}

TEST_F (KnobTest, TheTypedValueBubbleIsAtLeastFiftyPixelsWide)
{
    struct Case
    {
        int knobWidth;
        juce::Rectangle<int> bounds;
    };

    // The bubble is as wide as the knob but never below 50. For the 40 pixel knob it is centred on
    // 141 and shifted by 1: 141 - 25 + 1 is 117.
    for (const auto& [knobWidth, bounds] : { Case { 40, { 117, 175, 50, 28 } }, Case { 75, { 122, 175, 75, 28 } } })
    {
        knob.attachToParameter (&parameter, makeFilmstrip (10, knobWidth, 60), 10, 121, 210);
        setUpAsTheWindow();
        knob.editValue();
        EXPECT_EQ (knob.getEditBubble()->getBounds(), bounds) << "knob width " << knobWidth;
    }
}

TEST_F (KnobTest, ReturnAppliesTheTypedValueOnceAndKeepsTheBubbleOpen)
{
    setUpAsTheWindow();
    knob.editValue();
    auto& bubble = *knob.getEditBubble();
    auto& editor = bubble.getEditor();

    // The editor is filled without a change message and its key handler called directly, so the
    // test needs no keyboard focus.
    editor.setText ("50%", false);
    bubble.textEditorReturnKeyPressed (editor);

    EXPECT_FLOAT_EQ (parameter.getValue(), 0.5f);
    EXPECT_EQ (parameter.valueChanges, 1);
    // Neither counter can go below zero, so a sum of 0 means that no gesture was started and none
    // was ended.
    EXPECT_EQ (parameter.gestureStarts + parameter.gestureEnds, 0) << "no change gesture";
    EXPECT_EQ (editor.getText(), "50.0 %");
    // The text was rewritten as the parameter formats it and selected again, so the next value can
    // be typed straight away.
    EXPECT_EQ (editor.getHighlightedRegion(), juce::Range<int> (0, 6));
    EXPECT_TRUE (bubble.isVisible());
    EXPECT_FALSE (bubble.isTimerRunning());
    EXPECT_TRUE (slider.events.isEmpty()) << "the knob follows at the next refresh";

    editor.setText ("90", false);
    // The editor still contains "90" at this point, so a handler that applied the text before
    // closing would change the parameter.
    bubble.textEditorEscapeKeyPressed (editor);
    EXPECT_FLOAT_EQ (parameter.getValue(), 0.5f) << "Escape leaves the parameter alone";
    EXPECT_EQ (parameter.valueChanges, 1);
}

TEST_F (KnobTest, BubblesHiddenWhileOffScreenShowAgain)
{
    // Nothing is on screen here, as when the editor is hidden: hiding cannot
    // fade, and a bubble that kept its alpha would never fade in again.
    setUpAsTheWindow();
    SyntheticMouse mouse (knob);
    mouse.click();
    knob.editValue();

    auto& value = *knob.getValueBubble();
    auto& edit = *knob.getEditBubble();
    // Jumps to the end of the fade-in, so the test depends on neither elapsed time nor a screen.
    value.finishFade();
    edit.finishFade();
    // A component keeps its opacity in 8 bits: 0.95 becomes 242 / 255, about 0.949, hence the
    // tolerance.
    ASSERT_NEAR (value.getAlpha(), 0.95f, 0.01f);
    ASSERT_NEAR (edit.getAlpha(), 0.95f, 0.01f);

    // The hold time runs out, without the wait.
    value.timerCallback();
    edit.timerCallback();
    EXPECT_FALSE (value.isVisible() || edit.isVisible());
    // Hidden is not enough. The opacity must be back at zero too, as that is where the next
    // fade-in starts.
    EXPECT_EQ (value.getAlpha(), 0.0f);
    EXPECT_EQ (edit.getAlpha(), 0.0f);

    mouse.click();
    knob.editValue();
    value.finishFade();
    edit.finishFade();
    EXPECT_TRUE (value.isVisible() && edit.isVisible());
    EXPECT_NEAR (value.getAlpha(), 0.95f, 0.01f);
    EXPECT_NEAR (edit.getAlpha(), 0.95f, 0.01f);
}

TEST_F (KnobTest, ANewValueTextDuringAFadeInShowsTheBubbleAtOnce)
{
    setUpAsTheWindow();
    SyntheticMouse mouse (knob);
    mouse.press();
    // The press has only just started the fade-in, and no messages have been pumped that could
    // have finished it.
    ASSERT_LT (knob.getValueBubble()->getAlpha(), 0.95f) << "fading in";

    // 10 pixels are 0.04 of the range, enough to change the text. The remaining fade is skipped so
    // that the new value can be read.
    mouse.dragBy (0.0f, -10.0f);
    EXPECT_NEAR (knob.getValueBubble()->getAlpha(), 0.95f, 0.01f);
    mouse.release();
}

TEST_F (KnobTest, TheLookAndFeelChangeBuildsNoTextBox)
{
    juce::LookAndFeel_V4 other;
    // The slider lays itself out again when its look-and-feel changes, which is when a text box
    // could come back. The one child is the lock icon.
    knob.setLookAndFeel (&other);
    EXPECT_EQ (knob.getNumChildComponents(), 1);
    // The replacement is a local object, so the knob has to drop it before the test ends.
    knob.setLookAndFeel (nullptr);
}

TEST_F (KnobTest, ALockedKnobShowsNoPadlock)
{
    knob.setLocked (true);
    EXPECT_TRUE (knob.lockIcon.isVisible()) << "its visibility follows the lock";
    EXPECT_FALSE (knob.lockIcon.getImage().isValid());

    // At 0.0 the strip shows frame 0, which differs from the -1 of an empty pixel.
    knob.setValue (0.0, juce::dontSendNotification);
    const auto image = paintComponent (knob);
    // (2, 2) lies in the corner of the knob where a padlock would cover the frame.
    EXPECT_EQ (frameAt (image, 2, 2), 0) << "the frame, not a padlock, in the icon's corner";

    knob.setVisible (false);
    EXPECT_FALSE (knob.lockIcon.isVisible());
    knob.setVisible (true);
    EXPECT_TRUE (knob.lockIcon.isVisible());
}

TEST_F (KnobTest, ItsBubblesLeaveTheWindowWithIt)
{
    setUpAsTheWindow();
    {
        Knob other;
        window.addAndMakeVisible (other);
        other.attachToParameter (&parameter, filmstrip, 65, 300, 210);
        other.displayMode = Knob::bubbleDisplay;
        other.bubbleParent = &window;
        SyntheticMouse mouse (other);
        mouse.click();
        other.editValue();
        // The fixture's knob, the second knob and its two bubbles, which are children of the
        // window and not of the knob. They have to be taken out when the knob goes.
        EXPECT_EQ (window.getNumChildComponents(), 4);
    }

    EXPECT_EQ (window.getNumChildComponents(), 1);
}

//==============================================================================
namespace
{
    /** A knob in a window on the product's look-and-feel, bound to one of the
        product's own parameters. */
    struct KnobOnTheProduct
    {
        // The parameter reference is taken from processor, which is declared above it and
        // therefore already built when this initialiser runs.
        explicit KnobOnTheProduct (int parameterIndex)
            : parameter (*processor->getParameters()[parameterIndex])
        {
            window.setLookAndFeel (processor->lookAndFeel.get());
            window.setSize (700, 340);
            window.addAndMakeVisible (knob);
            // No strip is needed, as these tests read texts and menus and never look at the knob's
            // picture.
            knob.attachToParameter (&parameter, {}, 0, 10, 10);
            knob.bubbleParent = &window;
        }

        // The look-and-feel belongs to the processor. The window gives it back first, and the
        // processor, declared first, is destroyed last.
        ~KnobOnTheProduct() { window.setLookAndFeel (nullptr); }

        std::unique_ptr<DriftwellAudioProcessor> processor = makeProcessor();
        juce::AudioProcessorParameter& parameter;
        juce::Component window;
        Knob knob;
    };
}

TEST (KnobOnTheProduct, ShowsTheParametersTextsWhole)
{
    // The product's parameters make their texts whatever length is asked for.
    struct Case
    {
        int index;
        float value;
        const char* text;
    };

    for (const auto& [index, value, text] : { Case { FloatParameter::rateL, 0.5f, "0.71Hz" },
                                              Case { FloatParameter::dry, 0.0f, "-inf dB" },
                                              Case { FloatParameter::waveformL, 0.8f, "Ramp Down" } })
    {
        KnobOnTheProduct onProduct (index);
        auto& knob = onProduct.knob;
        setParameter (onProduct.parameter, value);
        knob.updateFromParameter();

        // The product ignores the length it is asked for, so a knob that cut texts to four
        // characters itself would fail on "Ramp Down".
        EXPECT_EQ (knob.getTextFromValue (knob.getValue()), text);

        knob.editValue();
        EXPECT_EQ (knob.getEditBubble()->getEditor().getText(), text) << "in the typed-value bubble";
    }
}

TEST (KnobOnTheProduct, ItsLockEntryShowsTheProductsPadlocks)
{
    KnobOnTheProduct onProduct (FloatParameter::depthL);
    auto& knob = onProduct.knob;

    // Walks the knob's menu to its sub-menu and paints the first icon found there, which belongs
    // to the Lock or Unlock entry. Entries without a sub-menu or an icon are passed over; if none
    // has one, the null image fails the assertion below.
    auto lockEntryIcon = [&knob]() -> juce::Image {
        for (juce::PopupMenu::MenuItemIterator item (knob.rebuildContextMenu()); item.next();)
            if (auto* lockMenu = item.getItem().subMenu.get())
                for (juce::PopupMenu::MenuItemIterator entry (*lockMenu); entry.next();)
                    if (auto* icon = entry.getItem().image.get())
                        return paintInto (28, 32, [icon] (juce::Graphics& g) { icon->drawWithin (g, { 0.0f, 0.0f, 28.0f, 32.0f }, juce::RectanglePlacement::centred, 1.0f); });

        return {};
    };

    // Pixels that carry ink in the first picture and not in the second.
    auto inkedOnlyIn = [] (const juce::Image& first, const juce::Image& second) {
        int count = 0;

        // The second picture is read at the first one's coordinates, so both must have the same
        // size. All pictures compared here are 28 x 32.
        for (int y = 0; y < first.getHeight(); ++y)
            for (int x = 0; x < first.getWidth(); ++x)
                count += first.getPixelAt (x, y).getAlpha() > 0 && second.getPixelAt (x, y).getAlpha() == 0 ? 1 : 0;

        return count;
    };

    const auto open = lockEntryIcon();
    knob.setLocked (true);
    const auto closed = lockEntryIcon();

    ASSERT_TRUE (open.isValid() && closed.isValid()) << "both glyphs are read from the product's artwork";
    // Against a blank picture this simply counts the painted pixels, which shows that the icon is
    // more than a speck.
    EXPECT_GT (inkedOnlyIn (open, juce::Image (juce::Image::ARGB, 28, 32, true)), 100);
    // Counted both ways, because one glyph might lie wholly inside the other and then differ in
    // one direction only.
    EXPECT_GT (inkedOnlyIn (closed, open) + inkedOnlyIn (open, closed), 0) << "an open and a closed padlock";
    EXPECT_EQ (orrel::LockArtwork::of (knob).padlock.getBounds(), juce::Rectangle<int> (64, 64));
}

//==============================================================================
// On screen: these tests need a display, and skip without one.
namespace
{
    constexpr int longerThanAFade = 450;

    /** The plug-in window's part in a knob's life: it turns the knob's drags
        into change gestures on the parameter. */
    struct ParameterWriter : juce::Slider::Listener
    {
        void sliderDragStarted (juce::Slider* s) override { parameterOf (s).beginChangeGesture(); }
        // The write goes to the parameter at each change, between the start and end calls, so a
        // host sees a drag as a single gesture.
        void sliderValueChanged (juce::Slider* s) override { parameterOf (s).setValueNotifyingHost ((float) s->getValue()); }
        void sliderDragEnded (juce::Slider* s) override { parameterOf (s).endChangeGesture(); }

        // The cast is unchecked: the writer may only listen to knobs, and only to ones with a
        // parameter attached.
        static juce::AudioProcessorParameter& parameterOf (juce::Slider* s) { return *static_cast<Knob*> (s)->attachedParameter; }
    };

    /** Counts a real parameter's change gestures and how deep they nest. */
    struct GestureCounter : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override {}

        void parameterGestureChanged (int, bool starting) override
        {
            // The condition picks which of the two counters is raised. The depth then goes up at a
            // start and down at an end.
            ++(starting ? starts : ends);
            depth += starting ? 1 : -1;
            // Keeps the peak. Start, end, start, end gives 1, while a second start before the
            // first end gives 2, so nesting shows even if the totals match.
            deepest = juce::jmax (deepest, depth);
        }

        int starts = 0, ends = 0, depth = 0, deepest = 0;
    };

    /** A window on the desktop with a knob set up as the plug-in window sets
        its knobs up; the knob's menus open inside the window. */
    struct OnScreenKnob : ::testing::Test
    {
        // The check for a display stands here because skipping in SetUp keeps the test body from
        // running. TearDown still runs after a skip, so it has to cope with an empty knob and an
        // empty onScreen.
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
            // The same offset as 40 plus the knob's height of 76, written out.
            knob->bubbleOffsetY = -116.0f;
            knob->addActionListener (&actions);
            // The window goes on the desktop last, when the knob and its settings are complete.
            onScreen.emplace (window);
        }

        void TearDown() override
        {
            // Open menus are children of the window, so they are closed first, and the pumping
            // lets them finish. Then the window leaves the desktop, and only after that does the
            // knob go.
            juce::PopupMenu::dismissAllActiveMenus();
            pumpMessages (20);
            onScreen.reset();
            knob.reset();
            window.setLookAndFeel (nullptr);
        }

        /** Opens the knob's menu with a right click; returns the menu's window. */
        juce::Component* openMenu (juce::ModifierKeys buttons = juce::ModifierKeys::rightButtonModifier)
        {
            // A menu opens as the window's newest child, so its index equals the count from
            // before. If the count has not grown no menu opened, and the caller gets null.
            const auto before = window.getNumChildComponents();
            SyntheticMouse mouse (*knob);
            mouse.press (buttons);
            mouse.release();
            return window.getNumChildComponents() > before ? window.getChildComponent (before) : nullptr;
        }

        // Hands the key straight to the menu, which needs no keyboard focus for it. The menu must
        // not be null.
        static void press (juce::Component* menu, int keyCode)
        {
            menu->keyPressed (juce::KeyPress (keyCode));
        }

        orrel::OrrelLookAndFeel lookAndFeel { productWithPadlocks ({ makeFilmstrip (1, 64, 64), {}, {} }) };
        FakeParameterHost host;
        FakeParameter& parameter = host.add (std::make_unique<FakeParameter> ("Depth L", 0.3f));
        juce::Component window;
        // A pointer, so that a test can replace the knob or destroy it in mid-use.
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
    ASSERT_NE (knob->getEditBubble(), nullptr);
    EXPECT_TRUE (knob->getEditBubble()->isVisible());
    EXPECT_TRUE (actions.messages.isEmpty()) << "editing sends no message";

    // "Parameter Lock" follows the separator; its first entry is "Lock".
    const auto before = window.getNumChildComponents();
    menu = openMenu();
    ASSERT_NE (menu, nullptr);
    // The first Down lands on "Edit Value", the second passes over the separator to "Parameter
    // Lock", and Right opens its sub-menu.
    press (menu, juce::KeyPress::downKey);
    press (menu, juce::KeyPress::downKey);
    press (menu, juce::KeyPress::rightKey);
    ASSERT_GT (window.getNumChildComponents(), before + 1) << "the sub-menu opened";
    // The sub-menu opened last and is therefore the last child. Its first entry is already
    // highlighted, so Return alone picks "Lock".
    press (window.getChildComponent (window.getNumChildComponents() - 1), juce::KeyPress::returnKey);
    pumpMessages (20);

    // One menu entry sets both flags and still sends a single message.
    EXPECT_TRUE (knob->locked && knob->randomLocked);
    EXPECT_EQ (actions.messages, juce::StringArray ("LockParameterUpdate"));
}

TEST_F (OnScreenKnob, AKnobSetUpBeforeJoiningItsWindowOpensItsMenuThere)
{
    // Joining a parent tells a component of no look-and-feel change.
    knob = std::make_unique<Knob>();
    // The opposite order to the fixture: the knob is attached while it has no parent and so cannot
    // yet see the window's look-and-feel.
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
    // The menu lives in the window and stays open. Its answer arrives later through the message
    // loop, when there is no knob left to act on it.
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
    mouse.click();
    // 450 ms let the fade-in finish but stay short of the 500 ms hold time, so the bubble is still
    // fully there.
    pumpMessages (longerThanAFade);
    auto& bubble = *knob->getValueBubble();
    ASSERT_TRUE (bubble.isShowing());

    // Half a second after the release it fades out through a proxy image.
    for (int waited = 0; bubble.isVisible() && waited < 500; waited += 5)
        pumpMessages (5);

    // The loop above waits in steps of 5 ms and stops as soon as the bubble is hidden. That leaves
    // the test early in the fade-out, with the image still in the window.
    ASSERT_FALSE (bubble.isVisible());
    ASSERT_EQ (window.getNumChildComponents(), 3) << "the knob, the bubble and its fading image";

    mouse.press();
    EXPECT_TRUE (bubble.isVisible());
    // The new press must start its own fade from the bottom and must not be hidden again by the
    // one still under way.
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

    bubble.textEditorEscapeKeyPressed (editor);
    // The 250 ms are the hold time after Escape; 100 more reach into the fade-out without
    // completing it.
    pumpMessages (250 + 100);
    ASSERT_FALSE (bubble.isVisible()) << "fading out";

    knob->editValue();
    EXPECT_TRUE (bubble.isVisible());
    pumpMessages (longerThanAFade);
    EXPECT_TRUE (bubble.isShowing());
    EXPECT_NEAR (bubble.getAlpha(), 0.95f, 0.01f);
    // The whole text is selected again, just as on a first opening.
    EXPECT_EQ (editor.getHighlightedRegion(), juce::Range<int> (0, editor.getTotalNumChars()));
}

TEST (OnScreenKnobOnAProcessor, FollowsARealDragAnAltClickAndATypedValue)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs a display";

    auto processor = makeProcessor();
    auto& depth = *processor->getParameters()[FloatParameter::depthL];
    GestureCounter gestures;
    // Counts on the parameter itself, so the figures below show what a host would be told, not
    // just what the knob reports.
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
        // The desktop window is bound to the inner block, so it is gone before the listeners and
        // the look-and-feel are taken off below.
        const ScopedDesktopWindow onScreen (window);
        PeerInput input (window);
        const auto centre = knob.getBounds().getCentre().toFloat();

        // A drag up by 50 pixels turns a fifth of the way.
        input.moveTo (centre);
        input.press();
        input.dragTo (centre - juce::Point<float> (0.0f, 25.0f));
        input.dragTo (centre - juce::Point<float> (0.0f, 50.0f));
        input.release();
        // 50 of 250 pixels add 0.2, which reaches 0.7 from the product's default of 0.5. Both
        // movements belong to one gesture.
        EXPECT_NEAR (depth.getValue(), 0.7f, 1e-4f);
        EXPECT_EQ (depth.getText (depth.getValue(), 4), "70%");
        EXPECT_EQ (gestures.starts, 1);
        EXPECT_EQ (gestures.ends, 1);

        // An Alt click goes back to the default, in a gesture of its own.
        input.pause();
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
        // Typed keys go to the component with the focus, so without it the next lines would test
        // nothing.
        ASSERT_TRUE (editor.hasKeyboardFocus (false));
        input.type ("25");
        input.pressReturn();
        // "25" replaced the selected text, and Return wrote it to the parameter as 0.25.
        EXPECT_FLOAT_EQ (depth.getValue(), 0.25f);
        EXPECT_EQ (editor.getText(), "25%");
        EXPECT_EQ (gestures.starts, 2) << "a typed value takes no gesture";

        // The bubble wrote past the knob, which shows the new value only after this refresh.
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
        // Two gestures from before, one for each of the two presses, and one for the reset make
        // five.
        EXPECT_EQ (gestures.starts, 5);
        EXPECT_EQ (gestures.ends, 5);
        EXPECT_EQ (gestures.deepest, 1);

        // The release of a right click that opened the menu still reaches the
        // knob, which then follows its parameter again.
        input.pause();
        input.press ({}, juce::ModifierKeys::rightButtonModifier);
        input.release();
        EXPECT_EQ (window.getNumChildComponents(), 4) << "the knob, its two bubbles and the menu";
        // The menu took over after the press. If the knob missed the release it would believe it
        // was held and ignore later refreshes.
        EXPECT_FALSE (knob.isDragging);
        // The menu has to close while its window is still on the desktop.
        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (20);
    }

    // The writer was declared after the knob and is destroyed before it.
    knob.removeListener (&writer);
    window.removeChildComponent (&knob);
    // The look-and-feel belongs to the processor, so the window hands it back while both still
    // exist.
    window.setLookAndFeel (nullptr);
    // The counter is destroyed before the processor, so the parameter must not keep a pointer to
    // it.
    depth.removeListener (&gestures);
}
