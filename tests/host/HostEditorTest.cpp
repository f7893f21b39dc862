/*
 * Opens the plug-in's editor in the host program on an X display and judges it by what the host
 * prints and by a screenshot of the window. openEditor() starts the run, and the helpers take
 * numbers out of the printed text or measure the picture's pixels. The helpers search for fixed
 * labels, so a change to the host's wording has to be made here as well. Each test asserts the
 * exit code first, since neither text nor picture means much after a failed run.
 */
#include "HostTestSupport.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace host_test;

namespace
{
    /** The size the host reports the editor's window had when it last closed. */
    juce::Rectangle<int> shownSize (const HostRun& run)
    {
        // From "last shown at 700 x 340;" this keeps "700 x 340" and then reads both numbers.
        // Without the label the text is empty and both become 0, an empty rectangle.
        const auto size = run.output.fromFirstOccurrenceOf ("last shown at ", false, false).upToFirstOccurrenceOf (";", false, false);
        return { size.upToFirstOccurrenceOf (" x ", false, false).getIntValue(), size.fromFirstOccurrenceOf (" x ", false, false).getIntValue() };
    }

    /** The host paints its own window black under the editor: the share of the
        picture in other colours is what the plug-in drew in it. */
    double drawnShare (const juce::Image& image)
    {
        int drawn = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                drawn += image.getPixelAt (x, y) != juce::Colours::black ? 1 : 0;

        // An image that failed to load has no pixels; dividing by at least 1 then gives a share of
        // 0 instead of a division by zero.
        return (double) drawn / (double) juce::jmax (1, image.getWidth() * image.getHeight());
    }

    // Complements drawnShare(), which a window filled with one plain colour would satisfy as well.
    int distinctColours (const juce::Image& image)
    {
        std::set<juce::uint32> colours;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                colours.insert (image.getPixelAt (x, y).getARGB());

        return (int) colours.size();
    }

    int countAfter (const juce::String& output, const juce::String& label)
    {
        // Reads the digits after the label's first occurrence. A missing label reads as 0, so a
        // check for more than 0 also fails when the wording changes.
        return output.fromFirstOccurrenceOf (label, false, false).getIntValue();
    }
}

class OnScreenEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An unset DISPLAY counts as an empty one. Skipping in SetUp keeps the test body from
        // running.
        if (juce::String (std::getenv ("DISPLAY")).isEmpty())
            GTEST_SKIP() << "no X display";
    }

    /** Opens the editor with these options, taking a screenshot of its last opening. */
    HostRun openEditor (const juce::StringArray& options)
    {
        juce::StringArray arguments { "editor", "--screenshot", screenshot.getFullPathName() };
        arguments.addArray (options);
        return runOnPlugin (arguments);
    }

    TemporaryFolder folder;
    // Initialised from folder, so it must stay declared after it.
    const juce::File screenshot = folder.getFile ("editor.png");
};

TEST_F (OnScreenEditor, ScreenshotShowsWhatThePlugInDrewInItsWindow)
{
    const auto run = openEditor ({ "--seconds", "1" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto size = shownSize (run);
    EXPECT_FALSE (size.isEmpty()) << run.output;

    // Taken at X level, the picture holds the plug-in's own window, which a
    // snapshot of the host's component would show as empty.
    const auto image = juce::ImageFileFormat::loadFrom (screenshot);
    ASSERT_TRUE (image.isValid());
    // Both rectangles start at (0, 0), so this compares width and height only.
    EXPECT_EQ (image.getBounds(), size);
    EXPECT_GT (drawnShare (image), 0.95);
    EXPECT_GT (distinctColours (image), 16);
}

TEST_F (OnScreenEditor, TakesTheSizeTheHostGivesIt)
{
    // One and a half times 700 x 340, which keeps the editor's aspect ratio and lies within its
    // size limits.
    const auto run = openEditor ({ "--size", "1050x510", "--seconds", "1" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_EQ (shownSize (run), juce::Rectangle<int> (1050, 510)) << run.output;

    const auto image = juce::ImageFileFormat::loadFrom (screenshot);
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (1050, 510));
    EXPECT_GT (drawnShare (image), 0.95);
}

TEST_F (OnScreenEditor, WithoutAutomationShowsTheDefaults)
{
    const auto run = openEditor ({ "--automation", "off", "--seconds", "0.5" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    // The leading space matters: without it "10 parameter changes" would match too.
    EXPECT_TRUE (run.output.contains (" 0 parameter changes")) << run.output;
    EXPECT_GT (countAfter (run.output, "; "), 0) << "audio still runs: " << run.output;
}

TEST_F (OnScreenEditor, OpensAndClosesManyTimesWhileAudioAndAutomationRun)
{
    const auto run = openEditor ({ "--cycles", "25", "--seconds", "0.05" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("editor opened 25 times")) << run.output;
    EXPECT_GT (countAfter (run.output, "; "), 0) << run.output;
    EXPECT_GT (countAfter (run.output, "processed, "), 0) << run.output;
    // The picture is of the last opening, so the 25th window must still have been there to
    // capture.
    EXPECT_TRUE (juce::ImageFileFormat::loadFrom (screenshot).isValid());
}
