/*
 * Drives the editor window with synthetic mouse drags, direct callbacks and parameter writes, then
 * reads back what the host recorder heard as "begin", "value" and "end" events. The recorder is
 * attached to the processor before the window opens and detached after it closes, so whatever
 * opening or closing sends is recorded too. Tests clear the event list just before the step they
 * measure, because page changes and parameter writes record events of their own. The refresh tick
 * is made by calling the timer callback directly, so a test decides when the window looks at the
 * processor.
 */
#include "EditorTestSupport.h"

#include <controls/ActionMessages.h>
#include <controls/ControlTestSupport.h>

#include <gtest/gtest.h>

namespace
{
    using namespace testing_support;

    struct WindowBindingsTest : ::testing::Test
        , EditorFixture
    {
        WindowBindingsTest()
        {
            processor = makeProcessor();
            processor->addListener (&host);
            open();
        }

        ~WindowBindingsTest() override
        {
            close();
            // The recorder is a member of this struct and dies before the fixture base that holds
            // the processor, so it has to be detached here.
            processor->removeListener (&host);
        }

        orrel::OrrelKnob& knob (int index) const { return *window().getKnobs()[index]; }
        // Knob numbers are not parameter indices: knob 10 is Dry, which comes after both channels'
        // parameters in the host's list.
        int indexOf (int knobIndex) const { return knob (knobIndex).attachedParameter->getParameterIndex(); }
        void tick() { window().timerCallback (DriftwellPluginWindow::refreshTimer); }

        HostRecorder host;
    };
}

TEST_F (WindowBindingsTest, EveryKnobDragIsOneGesture)
{
    for (int i = 0; i < 12; ++i)
    {
        SCOPED_TRACE (i);
        // The right channel's knobs show on the right page.
        window().setPage (i >= 5 && i < 10 ? 1 : 0);
        // Cleared after the page change, which can write parameters itself, so that events[0]
        // below is the drag's own "begin".
        host.events.clear();

        SyntheticMouse mouse (knob (i));
        mouse.press();
        mouse.dragBy (0.0f, -20.0f);
        // A second move within the same press: a gesture opened per move instead of per drag would
        // count two begins.
        mouse.dragBy (0.0f, -20.0f);
        mouse.release();

        const int index = indexOf (i);
        EXPECT_EQ (host.count ("begin", index), 1);
        EXPECT_GE (host.count ("value", index), 1);
        EXPECT_EQ (host.count ("end", index), 1);
        // With one begin and one end, finding them first and last means that each value was sent
        // inside the gesture.
        EXPECT_TRUE (host.events[0] == "begin " + juce::String (index) && host.events.strings.getLast() == "end " + juce::String (index))
            << host.events.joinIntoString (", ").toStdString();
        EXPECT_FLOAT_EQ (knob (i).attachedParameter->getValue(), (float) knob (i).getValue());
    }
}

TEST_F (WindowBindingsTest, GesturesStayPairedAndClosingEndsAnOpenOne)
{
    auto& depth = knob (1);
    const int index = indexOf (1);

    // A nested start opens nothing more, and an end without its start is dropped.
    window().sliderDragStarted (&depth);
    window().sliderDragStarted (&depth);
    window().sliderDragEnded (&depth);
    EXPECT_EQ (host.count ("begin", index), 1);
    // Two starts and one end leave the gesture open, so the host must not hear an end yet. The
    // next end closes it and the third finds nothing to close.
    EXPECT_EQ (host.count ("end", index), 0);
    window().sliderDragEnded (&depth);
    window().sliderDragEnded (&depth);
    EXPECT_EQ (host.count ("end", index), 1);

    // The slider never sends the end of a drag that the closing cuts short.
    host.events.clear();
    SyntheticMouse mouse (depth);
    mouse.press();
    mouse.dragBy (0.0f, -30.0f);
    ASSERT_EQ (host.count ("begin", index), 1);
    // There is no release before this, as the drag must still be open when the window goes. The
    // destructor calls close() again, so it has to accept a window that is already closed.
    close();
    EXPECT_EQ (host.count ("end", index), 1);
}

TEST_F (WindowBindingsTest, TheTickCopiesAutomationInExceptIntoADraggedKnob)
{
    processor->depthParam[0]->setValueNotifyingHost (0.8f);
    processor->dryParam->setValueNotifyingHost (0.1f);
    // The two writes above notify the host themselves; from here on only the tick's events would
    // show.
    host.events.clear();
    tick();
    EXPECT_FLOAT_EQ ((float) knob (1).getValue(), 0.8f);
    EXPECT_FLOAT_EQ ((float) knob (10).getValue(), 0.1f);
    EXPECT_TRUE (host.events.isEmpty()) << "copied in without notifying: " << host.events.joinIntoString (", ");

    SyntheticMouse mouse (knob (1));
    mouse.press();
    // The knob is held but not moved, so it must keep 0.8 while its parameter already stands at
    // 0.2.
    processor->depthParam[0]->setValueNotifyingHost (0.2f);
    tick();
    EXPECT_FLOAT_EQ ((float) knob (1).getValue(), 0.8f);
    mouse.release();
}

TEST_F (WindowBindingsTest, TheTickSwitchesARateKnobWhenItsSyncChangesElsewhere)
{
    struct Row
    {
        int page;
        int syncChannel;
        // Expected frame counts of knob 0 and knob 5: 14 when the Sync they follow is on, 65 when
        // it is off.
        int leftFrames, rightFrames;
    };

    // Knob 0 follows the left Sync; knob 1 the right one on pages 0 and 1,
    // the left one on the linked page.
    const Row rows[] {
        { 0, 0, 14, 65 },
        { 1, 1, 65, 14 },
        { 0, 1, 65, 14 },
        { 2, 0, 14, 14 },
        { 2, 1, 65, 65 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.page) + " " + juce::String (row.syncChannel));
        // Both Syncs go off and the window takes that in along with the row's page, so nothing
        // remains from the previous row and the measured tick finds one change.
        processor->syncParam[0]->setValueNotifyingHost (0.0f);
        processor->syncParam[1]->setValueNotifyingHost (0.0f);
        processor->page = row.page;
        tick();
        tick();

        // As host automation, a restored state or a paste would.
        processor->syncParam[row.syncChannel]->setValueNotifyingHost (1.0f);
        // Cleared after the write, which records a Sync value event of its own and would fail the
        // last check.
        host.events.clear();
        tick();

        EXPECT_EQ (knob (0).getFrameCount(), row.leftFrames);
        EXPECT_EQ (knob (5).getFrameCount(), row.rightFrames);
        // 14 frames have 13 steps between them, so an interval of 1/13 gives each knob position
        // its own frame; a free knob moves in thousandths.
        EXPECT_DOUBLE_EQ (knob (0).getInterval(), row.leftFrames == 14 ? 1.0 / 13.0 : 0.001);
        EXPECT_EQ (host.count ("value", FloatParameter::syncL) + host.count ("value", FloatParameter::syncR), 0) << "the tick never writes Sync";
    }
}

TEST_F (WindowBindingsTest, TheTickAppliesAPageChangedElsewhere)
{
    window().setPage (0);
    // Written to the processor and not through setPage(), so the window can learn of it only in
    // the tick.
    processor->page = 1;
    tick();
    EXPECT_EQ (window().getCurrentPage(), 1);
    EXPECT_FALSE (knob (0).isVisible());
    EXPECT_TRUE (knob (5).isVisible());
}

TEST_F (WindowBindingsTest, LeavingTheLinkedPageForTheLeftWritesAFreeSyncAgain)
{
    window().setPage (2);
    host.events.clear();
    window().setPage (0);
    // Sync L is off by default and off at the end, so its value alone could not show that it was
    // written; the event count does.
    EXPECT_EQ (host.count ("value", FloatParameter::syncL), 1);
    EXPECT_EQ (processor->syncParam[0]->getValue(), 0.0f);

    host.events.clear();
    window().setPage (0);
    EXPECT_TRUE (host.events.isEmpty()) << "the page already shown";
}

TEST_F (WindowBindingsTest, LockMessagesRewriteTheLockedList)
{
    namespace messages = orrel::ActionMessages;

    window().actionListenerCallback (messages::lockParameterAll);
    juce::StringArray all;

    for (int i = 0; i < 12; ++i)
    {
        EXPECT_TRUE (knob (i).locked && knob (i).randomLocked) << i;
        // StringArray equality includes the order, so the stored names must follow the knob order.
        all.add (knob (i).attachedParameter->getName (50));
    }

    EXPECT_EQ (processor->lockedParameterNames.get(), all);

    window().actionListenerCallback (messages::unlockParameterAll);
    EXPECT_FALSE (knob (3).locked);
    EXPECT_TRUE (processor->lockedParameterNames.get().isEmpty());

    knob (0).setLocked (true);
    // setLocked() alone is not expected to reach the stored list; this message makes the window
    // rebuild it from the knobs' current states.
    window().actionListenerCallback (messages::lockParameterUpdate);
    EXPECT_EQ (processor->lockedParameterNames.get(), juce::StringArray ("Rate L"));

    // Only the three lock messages rebuild the list.
    knob (1).setLocked (true);

    // Knob 1 is locked by now, so a rebuild caused by one of these messages would add its name to
    // the list. The lowercase literal must not pass for the lock-all message.
    for (auto* other : { messages::knobName, messages::lockRandomAll, messages::midiLearning, "lockparameterall" })
        window().actionListenerCallback (other);

    EXPECT_EQ (processor->lockedParameterNames.get(), juce::StringArray ("Rate L"));
    EXPECT_FALSE (knob (2).locked);
}
