/*
 * Clicks the window's top-bar buttons and checks what each action leaves in the window, in the
 * processor and on disk. A click is delivered through the message loop, so the tests pump messages
 * before they look at the result. Randomizer results are predicted by a second generator with the
 * same seed, which repeats the window's draws in the same order. Actions that raise a message box
 * or the notification popup run in a derived fixture that puts the editor on the desktop and skips
 * when there is no display.
 */
#include "EditorTestSupport.h"
#include "FakeSaveDialog.h"
#include "MessageBoxSupport.h"

#include <OnScreenSupport.h>
#include <controls/ActionMessages.h>
#include <core/settings/ProductIdentity.h>
#include <editor/WindowTexts.h>
#include <notifications/PluginNotifications.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    using namespace testing_support;

    /** A real editor whose top-bar buttons are clicked as the framework clicks them. */
    struct WindowActionsTest : ::testing::Test
        , EditorFixture
    {
        // The editor is opened in the constructor and not in SetUp, so a derived fixture can
        // override SetUp without calling a base version and still finds the editor ready.
        WindowActionsTest()
        {
            processor = makeProcessor();
            open();
        }

        orrel::OrrelButton& button (const juce::String& title) const
        {
            // Buttons are found by their title. If none matches, the failure is recorded and the
            // logo button stands in, so the returned reference stays valid and the test can run on
            // to its end.
            auto* found = findInWindow<orrel::OrrelButton> ([&] (orrel::OrrelButton& b) { return b.getTitle() == title; });
            EXPECT_NE (found, nullptr) << title;
            return found != nullptr ? *found : window().getLogoButton();
        }

        static void click (juce::Button& b)
        {
            // triggerClick only posts a message; without pumping, the button's action would not
            // have run when the caller checks it.
            b.triggerClick();
            pumpMessages (30);
        }

        juce::File presets() const { return ProductIdentity().getPresetsFolder(); }

        std::vector<float> parameterValues() const
        {
            std::vector<float> values;

            for (auto* parameter : processor->getParameters())
                values.push_back (parameter->getValue());

            return values;
        }

        // Repeats the window's own draw: one float cut down to hundredths, so 0.987 gives 0.98.
        // The result lies between 0 and 0.99 and never reaches 1.
        static float draw (juce::Random& random) { return std::floor (random.nextFloat() * 100.0f) / 100.0f; }
    };

    TEST_F (WindowActionsTest, PresetStepsWrapAround)
    {
        const auto a = writePreset (*processor, "A.vlp");
        writePreset (*processor, "B.vlp");
        const auto c = writePreset (*processor, "C.vlp");
        // Starting at the first of three presets makes the step back wrap to the last. With only
        // two presets, the steps back and forward would land on the same file and could not be
        // told apart.
        window().getPresetBox().setCurrentPreset (a.getFullPathName(), false, true);

        click (button ("Prev Preset"));
        EXPECT_EQ (window().getPresetBox().getCurrentPresetName(), c.getFullPathName());
        EXPECT_EQ (processor->currentPresetPath.get(), c.getFullPathName());

        click (button ("Next Preset"));
        EXPECT_EQ (window().getPresetBox().getCurrentPresetName(), a.getFullPathName());
        EXPECT_EQ (processor->currentPresetPath.get(), a.getFullPathName());
    }

    TEST_F (WindowActionsTest, SaveOpensADialogWhoseAnswerBecomesTheCurrentPreset)
    {
        const auto picked = presets().getChildFile ("User/Mine.vlp");
        const FakeSaveDialog dialog (dataRoot.folder.getChildFile ("programs"), picked);

        click (button ("Save Preset"));
        // The answer arrives some time after the click, so the test waits for it before it reads
        // the box.
        ASSERT_TRUE (FakeSaveDialog::waitFor (picked));

        EXPECT_EQ (window().getPresetBox().getCurrentPresetName(), picked.getFullPathName());
        // The box keeps the full path as the preset's name, but its label shows just the file name
        // without folder and extension.
        EXPECT_EQ (window().getPresetBox().getLabel().getText(), "Mine");
        EXPECT_EQ (processor->currentPresetPath.get(), picked.getFullPathName());
    }

    TEST_F (WindowActionsTest, RandomizerLeavesLockedControlsAlone)
    {
        const auto before = parameterValues();
        // This locks the knobs and toggles. The waveform selectors have locks of their own, which
        // the loop sets separately.
        window().actionListenerCallback (orrel::ActionMessages::lockParameterAll);

        // The fully locked pass comes first because it must leave everything at its starting
        // value; the second pass then changes the two waveform parameters.
        for (const auto selectorsLocked : { true, false })
        {
            for (int channel = 0; channel < 2; ++channel)
                window().getWaveformBox (channel).randomLocked = selectorsLocked;

            window().getRandom().setSeed (99);
            juce::Random twin (99);

            click (button ("Randomizer"));

            auto expected = before;

            // The selectors take the very first two draws of the sequence. A locked control
            // therefore uses up no draw; if one did, the values here would be shifted.
            if (! selectorsLocked)
                for (auto* parameter : processor->waveformParam)
                    expected[(size_t) parameter->getParameterIndex()] = draw (twin);

            EXPECT_EQ (parameterValues(), expected) << (selectorsLocked ? "everything locked" : "only the selectors unlocked");
        }
    }

    TEST_F (WindowActionsTest, RandomizerDrawsInTheWindowsOrder)
    {
        const auto bypassBefore = processor->bypassParam->getValue();
        window().getRandom().setSeed (2024);
        juce::Random twin (2024);

        click (button ("Randomizer"));
        pumpMessages (50);

        std::vector<float> knobDraws;

        // The twelve knobs are drawn first and for both channels, including those that the current
        // page hides.
        for (int i = 0; i < 12; ++i)
            knobDraws.push_back (draw (twin));

        // Invert and Sync of the left channel, then of the right; Bypass is locked.
        std::vector<bool> toggleDraws;

        // These are drawn as booleans straight from the generator, not through draw(). A draw
        // spent on the locked Bypass would shift these four and both waveforms after them.
        for (int i = 0; i < 4; ++i)
            toggleDraws.push_back (twin.nextBool());

        const auto waveformLeft = draw (twin);
        const auto waveformRight = draw (twin);

        // Depth, Feedback, Dry and Wet take their draws as they are.
        EXPECT_FLOAT_EQ (processor->depthParam[0]->getValue(), knobDraws[1]);
        // The draws follow the knob order: 0 to 4 belong to the left channel, 5 to 9 to the right,
        // 10 is Dry and 11 is Wet. Depth is second in its group, so it takes draws 1 and 6.
        EXPECT_FLOAT_EQ (processor->feedbackParam[0]->getValue(), knobDraws[4]);
        EXPECT_FLOAT_EQ (processor->depthParam[1]->getValue(), knobDraws[6]);
        EXPECT_FLOAT_EQ (processor->dryParam->getValue(), knobDraws[10]);
        EXPECT_FLOAT_EQ (processor->wetParam->getValue(), knobDraws[11]);

        EXPECT_EQ (processor->invertParam[0]->getValue() > 0.5f, toggleDraws[0]);
        EXPECT_EQ (processor->syncParam[0]->getValue() > 0.5f, toggleDraws[1]);
        EXPECT_EQ (processor->invertParam[1]->getValue() > 0.5f, toggleDraws[2]);
        EXPECT_EQ (processor->syncParam[1]->getValue() > 0.5f, toggleDraws[3]);
        EXPECT_EQ (processor->bypassParam->getValue(), bypassBefore);

        // The Sync drawn switches the left Rate knob's face at once.
        EXPECT_EQ (window().getKnobs()[0]->getFrameCount(), toggleDraws[1] ? 14 : 65);

        EXPECT_EQ (processor->waveformParam[0]->getValue(), waveformLeft);
        EXPECT_EQ (processor->waveformParam[1]->getValue(), waveformRight);
    }

    //==============================================================================
    struct OnScreenWindowActionsTest : WindowActionsTest
    {
        void SetUp() override
        {
            // A skip here keeps the test body from running, but TearDown still runs, with shown
            // left null.
            if (! hasDisplay())
                GTEST_SKIP() << "message boxes and the notification popup need a display";

            shown = std::make_unique<ScopedDesktopWindow> (*editor);
        }

        void TearDown() override
        {
            // A test that stops at a failed assertion can leave its box open. Each box needs the
            // message loop to go away, otherwise the search would find the same one again.
            while (auto* box = findMessageBox())
            {
                box->exitModalState (0);
                pumpMessages (20);
            }

            shown.reset();
        }

        void reopen()
        {
            // The desktop holder refers to the editor, so it is released before the editor closes
            // and made anew for the next one.
            shown.reset();
            close();
            open();
            shown = std::make_unique<ScopedDesktopWindow> (*editor);
        }

        std::unique_ptr<ScopedDesktopWindow> shown;
    };

    TEST_F (OnScreenWindowActionsTest, DeleteAsksAboutTheCurrentPresetAndTrashesIt)
    {
        for (const auto closeFirst : { false, true })
        {
            // Written anew in each pass, because the first pass moves the file to the trash.
            const auto warm = writePreset (*processor, "Warm.vlp");
            window().getPresetBox().setCurrentPreset (warm.getFullPathName(), false, true);

            click (button ("Delete Preset"));

            auto* box = findMessageBox();
            ASSERT_NE (box, nullptr);
            EXPECT_EQ (messageOf (*box), windowTexts::deleteQuestion.toString() + "Warm?");

            // A window closed meanwhile makes the answer do nothing.
            if (closeFirst)
            {
                shown.reset();
                close();
            }

            answer (*box, "OK");
            // The file is gone after the normal pass and still there when the window closed first.
            // The box outlives the window, so its answer does arrive, but there is no window left
            // to act on it.
            EXPECT_EQ (warm.existsAsFile(), closeFirst);

            if (closeFirst)
                open();
        }
    }

    TEST_F (OnScreenWindowActionsTest, NotificationsButtonFillsTheListAndClearsTheBadge)
    {
        struct Case
        {
            const char* name;
            bool notificationsOn;
            bool updateInCache;
            // The title expected on the first line of the single list entry; cleared tells whether
            // the click also resets the unread count. With notifications off the list shows only
            // that notice, so an unread update stays counted.
            juce::String title;
            bool cleared;
        };

        const Case cases[] {
            { "off", false, false, windowTexts::notificationsOffTitle.toString(), false },
            { "no records", true, false, windowTexts::noNotificationsTitle.toString(), true },
            { "an update", true, true, "New Version Available: v.9.0.0", true },
            { "an update while off", false, true, windowTexts::notificationsOffTitle.toString(), false },
        };

        for (const auto& c : cases)
        {
            storeGlobalBool ("VL-pn1", c.notificationsOn);

            const juce::File cache (ProductIdentity().getNotificationsFile());
            cache.replaceWithText (c.updateInCache ? R"(<VLNOTICES vlVersion="9.0.0" vlNotice="vl-upd-900"/>)" : "");
            // The flag is cleared before loading, so that a count left by the previous case cannot
            // pass for one found in this cache file.
            processor->notifications->clearUnreadFlag();
            processor->notifications->loadNotificationsFile();
            const auto unread = processor->notifications->getUnreadFlag();
            EXPECT_EQ (unread, c.updateInCache ? 1 : 0) << c.name;

            // The badge shows the flag when the window opens.
            reopen();
            ASSERT_EQ (window().getNotificationBadge().getAmount(), unread) << c.name;

            click (window().getNotificationsButton());
            pumpMessages (100);

            auto& list = window().getNotificationWindow().getList();
            ASSERT_EQ (list.getNumEntries(), 1) << c.name;
            // The added line break makes the title match the whole first line and not just its
            // beginning.
            EXPECT_TRUE (list.getEntry (0)->getContent().getText().startsWith (c.title + "\n")) << c.name;
            EXPECT_TRUE (window().getNotificationWindow().isVisible()) << c.name;
            // The badge and the processor's flag have to move together: both drop to 0, or both
            // keep their count.
            EXPECT_EQ (window().getNotificationBadge().getAmount(), c.cleared ? 0 : unread) << c.name;
            EXPECT_EQ (processor->notifications->getUnreadFlag(), c.cleared ? 0 : unread) << c.name;
        }
    }
}
