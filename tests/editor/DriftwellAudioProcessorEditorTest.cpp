/*
 * Drives a real plugin editor through opening, resizing, closing and corner double-clicks, and
 * checks that the editor's size, the scale held by the processor and the scale in the settings
 * file agree. A resize changes the processor's scale and the window's transform at once, while the
 * file is written later, when a countdown ends. The helpers either run that countdown's callback
 * by hand or pump messages until it elapses, depending on whether the timing itself is under test.
 * A stored scale has to be in place before open() brings up the processor that reads it.
 */
#include "EditorTestSupport.h"

#include <OnScreenSupport.h>
#include <controls/ControlTestSupport.h>
#include <controls/PaintingSupport.h>
#include <editor/WindowLayout.h>
#include <editor/WindowPalette.h>

#include <gtest/gtest.h>

namespace
{
    using namespace testing_support;

    struct EditorTest : ::testing::Test
        , EditorFixture
    {
        juce::ResizableCornerComponent& corner() const { return *editor->getCornerResizer(); }

        /** A save or reset that is pending goes through now. */
        void finishPendingTimer()
        {
            // Calling the callback by hand spares the wait for the countdown. With nothing pending
            // this does nothing, so a test can call it without knowing whether a save is due.
            if (editor->isTimerRunning())
                editor->timerCallback();
        }

        void doubleClickCorner()
        {
            // The event goes straight to the editor's handler, with the corner as its component
            // and a click count of 2. This bypasses the listener registration, which the on-screen
            // test at the end covers.
            const auto centre = corner().getLocalBounds().getCentre().toFloat();
            editor->mouseDown (mouseEvent (corner(), centre, juce::ModifierKeys::leftButtonModifier, 2, centre, &corner()));
        }
    };

    ::testing::AssertionResult isScaledBy (const juce::Component& window, double scale)
    {
        const auto expected = juce::AffineTransform::scale ((float) scale);

        // The window keeps its unscaled bounds at every size; the scale lives in the transform
        // alone. Both comparisons are exact, which is why the expected scale is narrowed to float
        // first.
        if (window.getTransform() == expected && window.getBounds() == layout::window)
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "window at " << window.getBounds().toString() << " with scale "
                                             << window.getTransform().mat00 << ", wanted " << scale;
    }
}

TEST_F (EditorTest, OpensAtTheStoredScale)
{
    struct Row
    {
        double stored;
        int width, height;
        double scale;
    };

    // A stored scale that gives no whole width becomes the width's own scale;
    // one beyond the limits was clamped when the processor read it.
    const Row rows[] {
        { 1.0, 700, 340, 1.0 },
        { 0.75, 525, 255, 0.75 },
        { 1.25, 875, 425, 1.25 },
        { 1.2345, 864, 419, 864.0 / 700.0 },
        { 0.5, 350, 170, 0.5 },
        { 2.0, 1400, 680, 2.0 },
        { 3.0, 1400, 680, 2.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.stored);
        // The editor goes before the processor it belongs to, and the scale is stored while there
        // is no processor, so that the next one reads this row's value.
        close();
        processor.reset();
        storeScale (row.stored);
        open();
        ASSERT_NE (editor, nullptr);

        // For 1.2345 the width is 700 x 1.2345 = 864.15, cut to 864. The scale becomes 864 / 700 =
        // 1.2343, and the height 340 x 1.2343 = 419.66, cut to 419.
        EXPECT_EQ (editor->getWidth(), row.width);
        EXPECT_EQ (editor->getHeight(), row.height);
        EXPECT_DOUBLE_EQ (processor->windowScale.load(), row.scale);
        EXPECT_TRUE (isScaledBy (window(), row.scale));
        EXPECT_TRUE (editor->isOpaque());
        EXPECT_EQ (&editor->getLookAndFeel(), processor->lookAndFeel.get());
    }
}

TEST_F (EditorTest, ResizesWithinLimitsAtTheWindowsAspect)
{
    open();
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 350);
    EXPECT_EQ (constrainer->getMinimumHeight(), 170);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1400);
    EXPECT_EQ (constrainer->getMaximumHeight(), 680);
    EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), 700.0 / 340.0);
    EXPECT_TRUE (editor->isResizable());

    // What the corner resizer or a well-behaved host asks for goes through
    // the constrainer.
    editor->setBoundsConstrained ({ 0, 0, 2000, 300 });
    // Of the 2000 x 300 asked for, the width is clamped to 1400 and leads; the height follows from
    // the aspect as 1400 x 340 / 700 = 680, and the 300 is dropped.
    EXPECT_EQ (editor->getBounds().getWidth(), 1400);
    EXPECT_EQ (editor->getBounds().getHeight(), 680);

    editor->setSize (1050, 510);
    EXPECT_DOUBLE_EQ (processor->windowScale.load(), 1.5);
    EXPECT_TRUE (isScaledBy (window(), 1.5));
    EXPECT_EQ (editor->getLocalArea (&window(), window().getLocalBounds()), juce::Rectangle<int> (0, 0, 1050, 510));
}

TEST_F (EditorTest, ASizeForcedBeyondTheLimitsClampsTheScale)
{
    open();

    // The VST3 wrapper applies whatever size the host sends.
    editor->setSize (2000, 500);
    // The width decides the scale: 2000 / 700 = 2.86 is clamped to 2.0, although the height alone
    // would give 500 / 340 = 1.47.
    EXPECT_DOUBLE_EQ (processor->windowScale.load(), 2.0);
    EXPECT_TRUE (isScaledBy (window(), 2.0));

    const auto painted = paintComponent (*editor);
    // At scale 2 the window covers 1400 x 680, so x = 1500 and x = 1990 lie to its right, where
    // the editor itself has to fill the area because it is opaque. The point at x = 700 lies
    // inside the window.
    EXPECT_TRUE (coloursNear (painted.getPixelAt (1500, 100), palette::windowTop.getARGB()));
    EXPECT_TRUE (coloursNear (painted.getPixelAt (1990, 490), palette::windowTop.getARGB(), 40)) << "the corner resizer sits there";
    EXPECT_FALSE (coloursNear (painted.getPixelAt (700, 100), palette::windowTop.getARGB())) << "the window's background";

    editor->setSize (200, 100);
    EXPECT_DOUBLE_EQ (processor->windowScale.load(), 0.5);
    EXPECT_TRUE (isScaledBy (window(), 0.5));
}

TEST_F (EditorTest, SavesTheScaleOnceAfterAResize)
{
    open();

    // The opening itself counts as a resize, but the scale it has is what
    // the missing key already gives.
    EXPECT_TRUE (editor->isTimerRunning());
    EXPECT_EQ (editor->getTimerInterval(), DriftwellAudioProcessorEditor::saveDelayMs);
    finishPendingTimer();
    // The reading of -1 means that the file still has no scale: the countdown ran out, found the
    // default of 1.0 and wrote nothing.
    EXPECT_DOUBLE_EQ (storedScale(), -1.0);
    EXPECT_FALSE (editor->isTimerRunning());

    // A burst of resizes rides on the countdown of its first: the save comes
    // 1.5 s after that one, with the scale of the latest.
    editor->setSize (875, 425);
    // The two waits add up to 1700 ms, past the 1500 ms of the first resize. Had the second resize
    // restarted the countdown, the save would be due only after 2500 ms and the check for 1.5
    // below would fail.
    pumpMessages (1000);
    editor->setSize (1050, 510);
    EXPECT_DOUBLE_EQ (storedScale(), -1.0);
    pumpMessages (700);
    EXPECT_DOUBLE_EQ (storedScale(), 1.5);
    EXPECT_FALSE (editor->isTimerRunning());

    editor->setSize (700, 340);
    EXPECT_TRUE (editor->isTimerRunning());
    EXPECT_EQ (editor->getTimerInterval(), DriftwellAudioProcessorEditor::saveDelayMs);
}

TEST_F (EditorTest, OpeningAtTheStoredScaleLeavesTheFileAsItIs)
{
    // The product settings file as another tool may have left it: with keys of
    // its own, spelt its own way, or as a link to the real file.
    struct Row
    {
        const char* name;
        const char* content;
        bool asLink;
    };

    const Row rows[] {
        { "another key and the scale", "<?xml version=\"1.0\"?>\n<Driftwell2_GLOBAL_SETTINGS Other=\"x\" WindowSize=\"1.5\"/>", false },
        { "the scale spelt otherwise", "<Driftwell2_GLOBAL_SETTINGS WindowSize=\"1.50000\"/>", false },
        { "a scale beyond the limit", "<Driftwell2_GLOBAL_SETTINGS WindowSize=\"3.5\"/>", false },
        { "no scale at all", "<Driftwell2_GLOBAL_SETTINGS Other=\"x\"/>", false },
        { "a link to the file", "<Driftwell2_GLOBAL_SETTINGS WindowSize=\"1.5\"/>", true },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const juce::File file (ProductIdentity().getProductSettingsFile());
        const auto target = file.getSiblingFile ("real.vls");
        file.deleteFile();
        const auto& written = row.asLink ? target : file;
        ASSERT_TRUE (written.replaceWithText (row.content));
        // Read back instead of compared with the row's text, because replaceWithText may convert
        // the line endings.
        const auto before = written.loadFileAsString();

        if (row.asLink)
        {
            ASSERT_TRUE (target.createSymbolicLink (file, true));
        }

        open();
        finishPendingTimer();
        close();
        processor.reset();

        // A save that swaps in a new file would leave a plain file where the link was, even with
        // the right content.
        EXPECT_EQ (file.isSymbolicLink(), row.asLink);
        EXPECT_EQ (written.loadFileAsString(), before);
        target.deleteFile();
    }
}

TEST_F (EditorTest, ClosingDropsASavePendingSinceAResize)
{
    open();
    // Clears the countdown that the opening started, so that the one pending at close() belongs to
    // the resize.
    finishPendingTimer();
    editor->setSize (875, 425);
    close();
    EXPECT_DOUBLE_EQ (storedScale(), -1.0);
    EXPECT_DOUBLE_EQ (processor->windowScale.load(), 1.25) << "the processor keeps the scale";
}

TEST_F (EditorTest, ACornerDoubleClickGoesBackToScaleOne)
{
    open();
    // The position away from the origin lets the later check show that a reset changes the size
    // and leaves the editor where it is.
    editor->setBounds (30, 40, 1050, 510);
    finishPendingTimer();
    ASSERT_DOUBLE_EQ (storedScale(), 1.5);

    // A resize leaves a save pending; the double-click replaces it.
    editor->setSize (875, 425);
    doubleClickCorner();
    EXPECT_DOUBLE_EQ (storedScale(), 1.0) << "stored at once";
    EXPECT_EQ (editor->getTimerInterval(), DriftwellAudioProcessorEditor::resetDelayMs);
    EXPECT_EQ (editor->getWidth(), 875) << "the size follows later";

    pumpMessages (250);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (30, 40, 700, 340));
    EXPECT_DOUBLE_EQ (processor->windowScale.load(), 1.0);
    EXPECT_TRUE (isScaledBy (window(), 1.0));
    EXPECT_DOUBLE_EQ (storedScale(), 1.0);
    // The reset resizes the editor too, but unlike a resize from outside it must not leave a
    // countdown running.
    EXPECT_FALSE (editor->isTimerRunning());
}

TEST_F (EditorTest, OtherPressesDoNotReset)
{
    open();
    editor->setSize (875, 425);
    finishPendingTimer();

    // Three near misses, each lacking one condition: a single click on the corner, a double-click
    // on the window and a double-click on the editor itself.
    const auto centre = corner().getLocalBounds().getCentre().toFloat();
    editor->mouseDown (mouseEvent (corner(), centre, juce::ModifierKeys::leftButtonModifier, 1, centre, &corner()));
    editor->mouseDown (mouseEvent (window(), { 300.0f, 50.0f }, juce::ModifierKeys::leftButtonModifier, 2, { 300.0f, 50.0f }, &window()));
    editor->mouseDown (mouseEvent (*editor, { 10.0f, 10.0f }, juce::ModifierKeys::leftButtonModifier, 2, { 10.0f, 10.0f }));

    EXPECT_FALSE (editor->isTimerRunning());
    EXPECT_EQ (editor->getWidth(), 875);
    EXPECT_DOUBLE_EQ (storedScale(), 1.25);
}

using OnScreenEditorTest = EditorTest;

TEST_F (OnScreenEditorTest, TheCornerDoubleClickReachesTheEditor)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs a display";

    open();
    editor->setSize (875, 425);
    // Puts 1.25 in the file first, so that the 1.0 read at the end can only come from the
    // double-click.
    finishPendingTimer();
    const ScopedDesktopWindow shown (*editor);

    // Through the peer, as the system's clicks come: the editor hears the
    // corner's presses only through its listener registration.
    PeerInput input (*editor);
    // The peer takes positions in the editor's coordinates, so the corner's centre is mapped into
    // them.
    const auto onCorner = editor->getLocalArea (&corner(), corner().getLocalBounds()).getCentre().toFloat();
    input.click (onCorner);
    input.click (onCorner);

    pumpMessages (250);
    EXPECT_EQ (editor->getWidth(), 700);
    EXPECT_DOUBLE_EQ (storedScale(), 1.0);
}
