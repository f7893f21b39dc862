#include "HostTestSupport.h"

#include <gtest/gtest.h>

using namespace host_test;

class HostStateTest : public ::testing::Test
{
protected:
    TemporaryFolder folder;
};

TEST_F (HostStateTest, ANewInstanceRestoresEveryParameterOfASavedState)
{
    // Every parameter but Sync L away from its default (one side synced, the
    // other free), with values that a short decimal text would round.
    const char* settings[] {
        "Rate L=0.3719",
        "Depth L=0.123457",
        "Phase L=0.6",
        "Stages L=0.9",
        "Feedback L=0.8765",
        "Waveform L=0.4",
        "Invert Phase L=1",
        "Rate R=0.61",
        "Depth R=0.999",
        "Phase R=0.05",
        "Stages R=0.0001",
        "Feedback R=0.01",
        "Waveform R=1",
        "Invert Phase R=1",
        "Sync R=1",
        "Dry=0.333333",
        "Wet=0.9",
        "Bypass=1",
    };

    const auto stateFile = folder.getFile ("saved.state").getFullPathName();
    juce::StringArray arguments { "save-state", stateFile };

    for (const auto* setting : settings)
        arguments.addArray ({ "--set", setting });

    const auto saved = runOnPlugin (arguments);
    ASSERT_EQ (saved.exitCode, 0) << saved.output;

    const auto defaults = runOnPlugin ({ "list" });
    ASSERT_EQ (defaults.exitCode, 0) << defaults.output;

    const auto restored = runOnPlugin ({ "restore-state", stateFile });
    ASSERT_EQ (restored.exitCode, 0) << restored.output;

    const auto savedLines = saved.getParameterLines();
    const auto defaultLines = defaults.getParameterLines();
    const auto restoredLines = restored.getParameterLines();
    ASSERT_EQ (savedLines.size(), 19) << saved.output;
    ASSERT_EQ (defaultLines.size(), 19) << defaults.output;
    ASSERT_EQ (restoredLines.size(), 19) << restored.output;

    // Each value and its text comes back exactly.
    int moved = 0;

    for (int i = 0; i < savedLines.size(); ++i)
    {
        EXPECT_EQ (restoredLines[i], savedLines[i]);
        moved += savedLines[i] != defaultLines[i] ? 1 : 0;
    }

    // A restore that changed nothing could not pass.
    EXPECT_EQ (moved, 18);
}
