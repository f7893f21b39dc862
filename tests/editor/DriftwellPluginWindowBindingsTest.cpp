/*
 * Checks the binding between the window's controls and the processor's parameters in both
 * directions. Mouse input on a control has to reach the host as properly paired gestures, while
 * the refresh tick copies values, page and Sync changes made elsewhere into the window without
 * writing them back. The tick is called by hand, so a test decides exactly when the window catches
 * up. A recorder listens to the processor as a host would; it is cleared after the setup where a
 * test counts only the events of the step that follows. The page, the Sync toggles and the face of
 * the Rate knobs depend on one another, so several tests cover their combinations.
 */
#include "EditorTestSupport.h"

#include <controls/ActionMessages.h>
#include <controls/ControlTestSupport.h>
#include <controls/ParameterName.h>
#include <core/TempoDivision.h>

#include <gtest/gtest.h>

namespace
{
    using namespace testing_support;

    struct WindowBindingsTest : ::testing::Test
        , EditorFixture
    {
        // The recorder is attached before the editor opens and therefore hears what the opening
        // sends as well.
        WindowBindingsTest()
        {
            processor = makeProcessor();
            processor->addListener (&host);
            open();
        }

        ~WindowBindingsTest() override
        {
            // Closing comes first, so that the end of a gesture still open reaches the recorder.
            // The recorder is a member of this struct and is destroyed before the base's
            // processor, so it must be detached here.
            close();
            processor->removeListener (&host);
        }

        orrel::OrrelKnob& knob (int index) const { return *window().getKnobs()[index]; }
        // Translates a knob's position in the window into the index of its parameter, which is
        // what the recorded events carry.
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
        // Drops whatever the page change wrote, since the checks below take the first recorded
        // event to be the start of the gesture.
        host.events.clear();

        SyntheticMouse mouse (knob (i));
        mouse.press();
        mouse.dragBy (0.0f, -20.0f);
        mouse.dragBy (0.0f, -20.0f);
        mouse.release();

        const int index = indexOf (i);
        // Two separate movements under one press must still make a single gesture. The number of
        // value events depends on how the slider reports them, so only a minimum is asked for.
        EXPECT_EQ (host.count ("begin", index), 1);
        EXPECT_GE (host.count ("value", index), 1);
        EXPECT_EQ (host.count ("end", index), 1);
        // With the begin first and the end last, no value is sent outside the gesture.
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
    // Two starts are open here. This end only undoes the nested one; the next closes the gesture
    // for the host, and the third finds nothing left to end.
    window().sliderDragEnded (&depth);
    EXPECT_EQ (host.count ("begin", index), 1);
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
    // The mouse button is still down at this point, so it is the window that has to end the
    // gesture on its way out.
    close();
    EXPECT_EQ (host.count ("end", index), 1);
}

TEST_F (WindowBindingsTest, TheTickCopiesAutomationInExceptIntoADraggedKnob)
{
    processor->depthParam[0]->setValueNotifyingHost (0.8f);
    processor->dryParam->setValueNotifyingHost (0.1f);
    // Setting the parameters above was recorded too; after clearing, anything in the list comes
    // from the tick.
    host.events.clear();
    tick();
    EXPECT_FLOAT_EQ ((float) knob (1).getValue(), 0.8f);
    EXPECT_FLOAT_EQ ((float) knob (10).getValue(), 0.1f);
    EXPECT_TRUE (host.events.isEmpty()) << "copied in without notifying: " << host.events.joinIntoString (", ");

    SyntheticMouse mouse (knob (1));
    mouse.press();
    processor->depthParam[0]->setValueNotifyingHost (0.2f);
    // The parameter now holds 0.2, but the knob stays at 0.8: a tick that copied it in would pull
    // the knob away from under the mouse.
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
        processor->syncParam[0]->setValueNotifyingHost (0.0f);
        processor->syncParam[1]->setValueNotifyingHost (0.0f);
        processor->page = row.page;
        // Lets the window settle on the row's page with both Syncs off, so that the next tick sees
        // just the one change.
        tick();
        tick();

        // As host automation, a restored state or a paste would.
        processor->syncParam[row.syncChannel]->setValueNotifyingHost (1.0f);
        // The test's own write of Sync is dropped here, so the count of zero at the end speaks for
        // the tick alone.
        host.events.clear();
        tick();

        EXPECT_EQ (knob (0).getFrameCount(), row.leftFrames);
        EXPECT_EQ (knob (5).getFrameCount(), row.rightFrames);
        // The synced face has 14 frames and so 13 steps between them, which gives an interval of 1
        // / 13. The free face moves in steps of 0.001.
        EXPECT_DOUBLE_EQ (knob (0).getInterval(), row.leftFrames == 14 ? 1.0 / 13.0 : 0.001);
        EXPECT_EQ (host.count ("value", FloatParameter::syncL) + host.count ("value", FloatParameter::syncR), 0) << "the tick never writes Sync";
    }
}

TEST_F (WindowBindingsTest, TheTickAppliesAPageChangedElsewhere)
{
    window().setPage (0);
    // Set directly on the processor and not through setPage(), so the window can learn of it only
    // by comparing pages in its tick.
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
    // Sync was 0 before and is written as 0 again: the event is expected even though the value
    // does not change.
    EXPECT_EQ (host.count ("value", FloatParameter::syncL), 1);
    EXPECT_EQ (processor->syncParam[0]->getValue(), 0.0f);

    host.events.clear();
    // setPage() with the page already shown does nothing. The page buttons differ, since they
    // restart the LFOs even then.
    window().setPage (0);
    EXPECT_TRUE (host.events.isEmpty()) << "the page already shown";
}

TEST_F (WindowBindingsTest, LockMessagesRewriteTheLockedList)
{
    namespace messages = orrel::ActionMessages;
    const auto& toggles = window().getToggleButtons();

    // Knobs first, then the toggles; "Bypass" is always there.
    window().actionListenerCallback (messages::lockParameterAll);
    juce::StringArray all;

    for (int i = 0; i < 12; ++i)
    {
        EXPECT_TRUE (knob (i).locked && knob (i).randomLocked) << i;
        all.add (orrel::parameterNameOf (*knob (i).attachedParameter));
    }

    // The arrays are compared in order, so the names must follow the toggles' positions: 0 is
    // Bypass, 1 and 2 are the left Invert and Sync, 3 and 4 the right ones.
    all.addArray ({ "Bypass", "Invert Phase L", "Sync L", "Invert Phase R", "Sync R" });
    EXPECT_EQ (processor->lockedParameterNames.get(), all);
    EXPECT_FALSE (window().getWaveformBox (0).locked || window().getWaveformBox (1).randomLocked) << "the selectors keep their own locks";

    // Starts after Bypass. The toggles of the page not shown are hidden, so their icon need not be
    // visible and they pass by the second condition.
    for (int i = 1; i < toggles.size(); ++i)
        EXPECT_TRUE (toggles[i]->lockIcon.isVisible() || ! toggles[i]->isVisible()) << i;

    window().actionListenerCallback (messages::unlockParameterAll);
    EXPECT_FALSE (knob (3).locked);
    EXPECT_FALSE (toggles[2]->locked);
    EXPECT_TRUE (toggles[0]->locked) << "Bypass stays locked";
    EXPECT_EQ (processor->lockedParameterNames.get(), juce::StringArray ("Bypass"));

    knob (0).setLocked (true);
    // Locking a knob does not touch the processor's list by itself. This message rebuilds it from
    // the controls' present state and changes no lock.
    window().actionListenerCallback (messages::lockParameterUpdate);
    EXPECT_EQ (processor->lockedParameterNames.get(), juce::StringArray ("Rate L", "Bypass"));

    // Only the three lock messages rebuild the list.
    knob (1).setLocked (true);

    // Knob 1 is locked but not yet listed, so a rebuild set off by one of these would add its
    // name. The last entry differs from a lock message only in its case, which shows that case
    // counts.
    for (auto* other : { messages::knobName, "LockRandomAll", messages::midiLearning, "lockparameterall" })
        window().actionListenerCallback (other);

    EXPECT_EQ (processor->lockedParameterNames.get(), juce::StringArray ("Rate L", "Bypass"));
    EXPECT_FALSE (knob (2).locked);
}

TEST_F (WindowBindingsTest, TogglesWriteTheirParameters)
{
    const auto& toggles = window().getToggleButtons();
    window().setPage (0);

    struct Row
    {
        int toggle;
        int parameter;
    };

    // The left toggles can be clicked only while the left page is shown; the right ones follow
    // after the change to page 1. The second click checks that the parameter also goes back to 0.
    for (const auto& row : { Row { 0, FloatParameter::bypass }, Row { 1, FloatParameter::invertL }, Row { 2, FloatParameter::syncL } })
    {
        SCOPED_TRACE (row.toggle);
        auto& parameter = *processor->getParameters()[row.parameter];
        SyntheticMouse mouse (*toggles[row.toggle]);
        mouse.click();
        EXPECT_EQ (parameter.getValue(), 1.0f);
        mouse.click();
        EXPECT_EQ (parameter.getValue(), 0.0f);
    }

    window().setPage (1);

    for (const auto& row : { Row { 3, FloatParameter::invertR }, Row { 4, FloatParameter::syncR } })
    {
        SCOPED_TRACE (row.toggle);
        SyntheticMouse (*toggles[row.toggle]).click();
        EXPECT_EQ (processor->getParameters()[row.parameter]->getValue(), 1.0f);
    }

    EXPECT_EQ (knob (5).getFrameCount(), 14) << "the right Sync switched the right Rate knob";
}

TEST_F (WindowBindingsTest, TheLeftSyncSwitchesTheRateKnob)
{
    window().setPage (0);
    SyntheticMouse mouse (*window().getToggleButtons()[2]);

    mouse.click();
    EXPECT_EQ (knob (0).getFrameCount(), 14);
    EXPECT_DOUBLE_EQ (knob (0).getInterval(), 1.0 / 13.0);

    // Off again: the free face, and the Sync written 0 a second time.
    host.events.clear();
    mouse.click();
    EXPECT_EQ (knob (0).getFrameCount(), 65);
    EXPECT_DOUBLE_EQ (knob (0).getInterval(), 0.001);
    EXPECT_EQ (host.count ("value", FloatParameter::syncL), 2);
}

TEST_F (WindowBindingsTest, ASyncedRateKnobShowsTheDivisionThatPlays)
{
    // The engine reads a division by truncating value x 13; the knob's own
    // steps of 1/13 would round to the nearest one.
    const float values[] { 0.5f, 0.04f, 0.97f, 0.0f, 1.0f, 0.999f, 0.075f };
    // The left page has to be shown for the left Sync toggle to take the clicks.
    window().setPage (0);
    SyntheticMouse syncClick (*window().getToggleButtons()[2]);

    for (const bool bySyncClick : { true, false })
    {
        for (const auto value : values)
        {
            SCOPED_TRACE (juce::String (value) + (bySyncClick ? " then Sync clicked" : " automated while synced"));
            // For the click route Sync starts off, so that the click turns it on. For the
            // automation route it is already on, and the tick below gives the knob its synced face
            // before the new Rate arrives.
            processor->syncParam[0]->setValueNotifyingHost (bySyncClick ? 0.0f : 1.0f);
            // Brings the toggle in line with the parameter; a toggle still on from the previous
            // value would be switched off by the click.
            tick();
            processor->rateParam[0]->setValueNotifyingHost (value);
            host.events.clear();

            if (bySyncClick)
                syncClick.click();
            else
                tick();

            auto& rate = knob (0);
            const auto plays = TempoDivision::getName (processor->rateParam[0]->getValue());
            ASSERT_EQ (rate.getFrameCount(), 14);
            EXPECT_EQ (rate.getTextFromValue (rate.getValue()), plays);
            // For 0.97 the product is 12.61, which truncates to 12 but would round to 13. For 0.5
            // it is 6.5, which truncates to 6 but would round to 7. The knob has to hold a value
            // that gives the truncated index.
            EXPECT_EQ ((int) (rate.getValue() * 13.0), TempoDivision::getIndex (value)) << "the frame";

            // Another tick copies the unchanged Rate in once more, and that must not move the knob
            // to a neighbouring division.
            tick();
            EXPECT_EQ (rate.getTextFromValue (rate.getValue()), plays) << "after the next tick";
            // The knob shows an adjusted value, but writing it back would alter the Rate that the
            // host set.
            EXPECT_EQ (host.count ("value", FloatParameter::rateL), 0) << "the Rate stays as it came";
        }
    }
}

TEST_F (WindowBindingsTest, TheTickCopiesTogglesAndThePopupsState)
{
    const auto& toggles = window().getToggleButtons();
    processor->invertParam[1]->setValueNotifyingHost (1.0f);
    processor->bypassParam->setValueNotifyingHost (1.0f);
    tick();
    EXPECT_TRUE (toggles[3]->getToggleState());
    EXPECT_TRUE (toggles[0]->getToggleState());
    EXPECT_FALSE (toggles[1]->getToggleState());

    // The popup is shown directly, without its button, so the button's state can follow only
    // through the tick.
    window().getNotificationWindow().setVisible (true);
    tick();
    EXPECT_TRUE (window().getNotificationsButton().getToggleState());
    window().getNotificationWindow().setVisible (false);
    tick();
    EXPECT_FALSE (window().getNotificationsButton().getToggleState());
}

TEST_F (WindowBindingsTest, APresetFromTheBoxShowsAtOnceAndAppliesThePage)
{
    // A preset of the current values with page 1, then other values.
    processor->depthParam[1]->setValueNotifyingHost (0.9f);
    processor->invertParam[0]->setValueNotifyingHost (1.0f);
    processor->page = 1;
    const auto preset = writePreset (*processor, "Wide.vlp");
    ASSERT_TRUE (preset.existsAsFile());

    // Moves the values away from what the preset holds; the checks at the end then prove that they
    // were loaded.
    processor->depthParam[1]->setValueNotifyingHost (0.1f);
    processor->invertParam[0]->setValueNotifyingHost (0.0f);
    processor->page = 1;
    tick();

    // The page the window applied last is the one the preset holds: it is
    // applied again all the same.
    window().getPageButton (1).setToggleState (false, juce::dontSendNotification);
    auto& box = window().getPresetBox();
    // The preset was written after the window opened, so the menu is rebuilt before an item is
    // picked. Item numbers start at 1.
    box.rebuildMenu (false);
    // With the refresh timer stopped, pumping messages cannot update the controls by way of a
    // tick. What shows afterwards comes from choosing the preset.
    window().stopTimer (DriftwellPluginWindow::refreshTimer);
    box.selectPresetById (1);
    ASSERT_EQ (box.getCurrentPresetName(), preset.getFullPathName());
    pumpMessages (50);

    EXPECT_EQ (processor->currentPresetPath.get(), preset.getFullPathName());
    EXPECT_FLOAT_EQ ((float) knob (6).getValue(), 0.9f);
    EXPECT_TRUE (window().getToggleButtons()[1]->getToggleState());
    EXPECT_TRUE (window().getPageButton (1).getToggleState());
    EXPECT_EQ (window().getCurrentPage(), 1);
}

TEST_F (WindowBindingsTest, PageButtonsShowTheirPageAndRestartItsLfos)
{
    struct Row
    {
        int page;
        bool leftShown;
        bool resetsLeft, resetsRight;
    };

    // Also on the page already shown.
    const Row rows[] {
        { 1, false, false, true },
        { 0, true, true, false },
        { 2, true, true, true },
        { 2, true, true, true },
        { 1, false, false, true },
    };

    // The length of one run: enough to carry both LFOs well away from their start before each
    // press, which the assertion further down confirms.
    juce::AudioBuffer<float> buffer (2, 4096);
    auto& engine = processor->linkedEngine;

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.page);
        // The engine processes the buffer in place, so each row starts again from silence.
        buffer.clear();
        engine.process (buffer, buffer.getNumSamples());
        const float before[] { engine.getLfo (0).getPhase(), engine.getLfo (1).getPhase() };

        auto& button = window().getPageButton (row.page);
        EXPECT_TRUE (button.getTriggeredOnMouseDown());
        SyntheticMouse mouse (button);
        // The button triggers on the press already, and the release completes the click as a real
        // mouse would.
        mouse.press();
        mouse.release();

        EXPECT_EQ (window().getCurrentPage(), row.page);
        EXPECT_EQ (processor->page.load(), row.page);

        for (int page = 0; page < 3; ++page)
            EXPECT_EQ (window().getPageButton (page).getToggleState(), page == row.page) << page;

        EXPECT_EQ (knob (0).isVisible(), row.leftShown);
        EXPECT_EQ (knob (5).isVisible(), ! row.leftShown);
        EXPECT_EQ (window().getToggleButtons()[1]->isVisible(), row.leftShown);
        EXPECT_EQ (window().getWaveformBox (0).isVisible(), row.leftShown);
        EXPECT_EQ (window().getWaveformBox (1).isVisible(), ! row.leftShown);
        EXPECT_EQ (window().getToggleButtons()[4]->isVisible(), ! row.leftShown);
        EXPECT_TRUE (window().getToggleButtons()[0]->isVisible() && knob (10).isVisible());

        // One sample later a restarted LFO is back near its start (the Phase
        // parameters are 0); the other has moved on by one sample's step.
        engine.process (buffer, 1);
        const bool resets[] { row.resetsLeft, row.resetsRight };

        for (int channel = 0; channel < 2; ++channel)
        {
            const auto after = engine.getLfo (channel).getPhase();
            // Adding the table size before fmod handles an LFO that wraps. Going from 0.03 below
            // the table's end to 0.02 past its start gives a step of 0.05 and not a large negative
            // number.
            const auto step = std::fmod (after - before[channel] + (float) WavetableLfo::tableSize, (float) WavetableLfo::tableSize);
            const auto nearStart = after < 0.1f;
            // An LFO that had barely moved would look restarted whether or not it was, so the row
            // would prove nothing.
            ASSERT_GT (before[channel], 1.0f) << "too close to the start to tell";
            EXPECT_EQ (nearStart, resets[channel]) << channel << ": " << before[channel] << " -> " << after;
            EXPECT_TRUE (resets[channel] || step < 0.1f) << channel << ": " << before[channel] << " -> " << after;
        }
    }
}

TEST_F (WindowBindingsTest, AShapeChosenInASelectorSetsItsParameter)
{
    auto& box = window().getWaveformBox (0);

    // "Random", the sixth item, as the box's menu answers it.
    box.handleValueMenuResult (6);
    pumpMessages (20);
    // Menu results start at 1, so 6 is index 5. Six shapes spread over 0 to 1 lie 1 / 5 apart,
    // which puts the last at 5 / 5 = 1.0. The right channel's parameter must stay untouched.
    EXPECT_EQ (processor->waveformParam[0]->getValue(), 1.0f);
    EXPECT_EQ (processor->waveformParam[1]->getValue(), 0.0f);

    tick();
    // The index is the position in the menu and the shape is the LFO's own code for it, so both
    // are checked.
    EXPECT_EQ (box.getSelectedIndex(), 5);
    EXPECT_EQ (box.shape, WavetableLfo::randomCode);
}

TEST_F (WindowBindingsTest, TheTickRebuildsAPreviewOnlyWhenItsShapeOrPhaseChanged)
{
    auto& box = window().getWaveformBox (1);

    // The random preview draws new levels at every rebuild.
    processor->waveformParam[1]->setValueNotifyingHost (1.0f);
    tick();
    ASSERT_EQ (box.shape, WavetableLfo::randomCode);
    const auto points = box.getPoints();
    ASSERT_EQ (box.getSelectedIndex(), 5);

    // Shape and phase stay the same over these ticks. A single rebuild would draw new levels, so
    // equal points mean that none took place.
    for (int i = 0; i < 5; ++i)
        tick();

    EXPECT_EQ (box.getPoints(), points);

    processor->phaseParam[1]->setValueNotifyingHost (0.5f);
    tick();
    // The phase changed while the shape did not, which must be enough for the selector to take it
    // over.
    EXPECT_FLOAT_EQ (box.phase, 0.5f);

    // Host automation of the shape moves the selector.
    processor->waveformParam[1]->setValueNotifyingHost (0.4f);
    tick();
    // With shapes 1 / 5 apart, 0.4 is 0.4 x 5 = 2, the third item.
    EXPECT_EQ (box.getSelectedIndex(), 2);
    EXPECT_EQ (box.shape, WavetableLfo::squareCode);
}
