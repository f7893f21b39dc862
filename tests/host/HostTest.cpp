/*
 * Runs the host program on the plug-in and checks its exit code, its printed lines and the WAV
 * files it writes. defaultParameters is the reference for a new instance: the listing test
 * compares all of it, and the settings test replaces the values and texts of the rows it sets. The
 * render tests share renderNoise(), which writes an input, renders it and reads the result back,
 * and expectShape(), which checks the result's format before samples are compared. All files live
 * in the test's temporary folder.
 */
#include "HostTestSupport.h"

#include <gtest/gtest.h>

using namespace host_test;

namespace
{
    struct ParameterRow
    {
        const char* name;
        // Value and text are compared as printed, so the number format counts as well: "0.5" would
        // not match "0.50".
        const char* value;
        const char* text;
    };

    // What a host sees in a new instance, in the plug-in's parameter order.
    const ParameterRow defaultParameters[] {
        { "Rate L", "0.25", "0.08Hz" },
        { "Depth L", "0.5", "50%" },
        { "Phase L", "0", "0\xc2\xb0" },
        { "Stages L", "0.5", "16" },
        { "Feedback L", "0.5", "0%" },
        { "Waveform L", "0", "Sine" },
        { "Invert Phase L", "0", "off" },
        { "Sync L", "0", "off" },
        { "Rate R", "0.25", "0.08Hz" },
        { "Depth R", "0.5", "50%" },
        { "Phase R", "0", "0\xc2\xb0" },
        { "Stages R", "0.5", "16" },
        { "Feedback R", "0.5", "0%" },
        { "Waveform R", "0", "Sine" },
        { "Invert Phase R", "0", "off" },
        { "Sync R", "0", "off" },
        { "Dry", "0.72", "0.0dB" },
        { "Wet", "0.72", "0.0dB" },
        { "Bypass", "0", "on" },
    };

    // Rebuilds a line of the host's listing, with tabs between the fields: row 1 gives 1, Depth L,
    // 0.5 and 50%. The text goes through fromUTF8 because some units are not ASCII.
    juce::String toLine (int index, const ParameterRow& row)
    {
        return juce::String (index) + "\t" + row.name + "\t" + row.value + "\t" + juce::String::fromUTF8 (row.text);
    }

    struct RenderCase
    {
        // Channels of the input only; the output is expected to be stereo in each case.
        int numChannels;
        double sampleRate;
        int blockSize;
        // Samples per channel. It need not be a multiple of blockSize: 4801 samples in blocks of
        // 64 make 75 full blocks and a last one of a single sample.
        int length;
    };

    // Stereo and mono inputs; lengths that end in a partial block; a host block
    // far longer than the plug-in's default.
    constexpr RenderCase renderCases[] {
        { 2, 48000.0, 512, 48000 },
        { 1, 44100.0, 256, 22050 },
        { 2, 96000.0, 8192, 30011 },
        { 1, 48000.0, 64, 4801 },
    };

    /** Renders noise of the case's shape; the input and the output. */
    struct Rendered
    {
        juce::AudioBuffer<float> input;
        WavFile output;
    };

    Rendered renderNoise (const TemporaryFolder& folder, const RenderCase& c, const juce::StringArray& extraArguments)
    {
        const auto in = folder.getFile ("in.wav");
        const auto out = folder.getFile ("out.wav");
        Rendered rendered { makeNoise (c.numChannels, c.length, c.length), {} };

        if (! writeWav (in, rendered.input, c.sampleRate))
        {
            // ASSERT_ macros return without a value and cannot be used in a function that returns
            // one, so the failure is added by hand. The caller then gets an empty output, which
            // fails the shape check.
            ADD_FAILURE() << "cannot write " << in.getFullPathName();
            return rendered;
        }

        juce::StringArray arguments { "render", "--in", in.getFullPathName(), "--out", out.getFullPathName(), "--block", juce::String (c.blockSize) };
        arguments.addArray (extraArguments);
        const auto run = runOnPlugin (arguments);
        // The cases of one test reuse the same two file names, so after a failed run out.wav could
        // still be the previous case's; the exit code tells them apart.
        EXPECT_EQ (run.exitCode, 0) << run.output;

        rendered.output = readWav (out);
        return rendered;
    }

    std::string describe (const RenderCase& c)
    {
        // The cast keeps the decimals that std::to_string adds to a double out of the trace.
        return std::to_string (c.numChannels) + " in, " + std::to_string ((int) c.sampleRate) + " Hz, block "
               + std::to_string (c.blockSize) + ", " + std::to_string (c.length) + " samples";
    }

    void expectShape (const WavFile& output, const RenderCase& c)
    {
        EXPECT_EQ (output.audio.getNumChannels(), 2);
        // Exactly the input's length: the last partial block must be neither dropped nor padded to
        // a full one.
        EXPECT_EQ (output.audio.getNumSamples(), c.length);
        EXPECT_EQ (output.sampleRate, c.sampleRate);
    }
}

class HostTest : public ::testing::Test
{
protected:
    TemporaryFolder folder;
};

TEST_F (HostTest, ListsExactlyTheNineteenParametersWithTheirDefaults)
{
    const auto run = runOnPlugin ({ "list" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto lines = run.getParameterLines();
    // Must stop the test on a mismatch, because the loop below uses the line number as an index
    // into defaultParameters.
    ASSERT_EQ (lines.size(), (int) std::size (defaultParameters)) << run.output;

    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ (lines[i], toLine (i, defaultParameters[i]));
}

TEST_F (HostTest, RenderingWithThePhaserOnChangesEveryOutputChannel)
{
    for (const auto& c : renderCases)
    {
        SCOPED_TRACE (describe (c));
        const auto rendered = renderNoise (folder, c, {});
        expectShape (rendered.output, c);

        // expectShape() has already reported the wrong length; going on would read past the end of
        // the shorter buffer.
        if (rendered.output.audio.getNumSamples() != c.length)
            continue;

        for (int channel = 0; channel < rendered.output.audio.getNumChannels(); ++channel)
        {
            // For a mono input this is 0 for both outputs, so each is compared with the only input
            // channel; for stereo each output has its own.
            const int source = juce::jmin (channel, c.numChannels - 1);
            float largestChange = 0.0f;

            for (int i = 0; i < c.length; ++i)
                largestChange = juce::jmax (largestChange, std::abs (rendered.output.audio.getSample (channel, i) - rendered.input.getSample (source, i)));

            // One sample that moves by more than 0.05 is enough, but each channel needs its own.
            EXPECT_GT (largestChange, 0.05f) << "channel " << channel;
        }
    }
}

TEST_F (HostTest, RenderingBypassedGivesTheInputBitForBit)
{
    for (const auto& c : renderCases)
    {
        SCOPED_TRACE (describe (c));
        // Output sample i is compared with input sample i, so the bypassed path may not add any
        // delay either.
        const auto rendered = renderNoise (folder, c, { "--set", "Bypass=1" });
        expectShape (rendered.output, c);

        if (rendered.output.audio.getNumSamples() != c.length)
            continue;

        // A mono input reaches both output channels.
        for (int channel = 0; channel < 2; ++channel)
        {
            const int source = juce::jmin (channel, c.numChannels - 1);
            int differing = 0;

            // Exact comparison with the buffer in memory, so writing and reading the WAV files
            // must keep each sample unchanged too. Counting gives one failure per channel instead
            // of one per sample.
            for (int i = 0; i < c.length; ++i)
                differing += rendered.output.audio.getSample (channel, i) != rendered.input.getSample (source, i) ? 1 : 0;

            EXPECT_EQ (differing, 0) << "channel " << channel;
        }
    }
}

TEST_F (HostTest, RenderingWithoutAnInputProcessesGeneratedNoise)
{
    const auto out = folder.getFile ("noise.wav");
    const auto run = runOnPlugin ({ "render", "--out", out.getFullPathName(), "--seconds", "0.25", "--rate", "44100", "--channels", "1", "--set", "Bypass=1" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto output = readWav (out);
    // A quarter of a second at 44100 Hz is 11025 samples. The 1 and the 512 only fill the row, as
    // expectShape() reads neither the input channels nor the block size.
    expectShape (output, { 1, 44100.0, 512, 11025 });
    // The loop below reads channel 1, so the test cannot go on without it.
    ASSERT_EQ (output.audio.getNumChannels(), 2);

    // Bypassed mono noise: both channels carry the same signal, and it is not silence.
    EXPECT_GT (output.audio.getRMSLevel (0, 0, output.audio.getNumSamples()), 0.1f);

    for (int i = 0; i < output.audio.getNumSamples(); ++i)
        ASSERT_EQ (output.audio.getSample (0, i), output.audio.getSample (1, i)) << "sample " << i;
}

TEST_F (HostTest, SettingsReachThePlugInAndShowInItsTexts)
{
    struct SettingRow
    {
        const char* setting;
        // Position in defaultParameters, which also supplies the expected name.
        int index;
        const char* value;
        const char* text;
    };

    // All rows are set in one run and act together: with Sync R on, Rate R shows a musical length,
    // "4 BARS" at 0, instead of Hz. The text of Bypass tells whether the effect is on, so its
    // value 1 reads "off" and its default 0 reads "on".
    constexpr SettingRow rows[] {
        { "Depth L=0.25", 1, "0.25", "25%" },
        { "Invert Phase L=1", 6, "1", "on" },
        { "Sync R=1", 15, "1", "on" },
        { "Rate R=0", 8, "0", "4 BARS" },
        { "Stages R=1", 11, "1", "32" },
        { "Waveform R=0.8", 13, "0.8", "Ramp Down" },
        { "Wet=0", 17, "0", "-inf dB" },
        { "Bypass=1", 18, "1", "off" },
    };

    // save-state is used because it takes --set and prints the parameters afterwards; list refuses
    // --set, as the bad commands below show.
    juce::StringArray arguments { "save-state", folder.getFile ("state").getFullPathName() };

    for (const auto& row : rows)
        arguments.addArray ({ "--set", row.setting });

    const auto run = runOnPlugin (arguments);
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto lines = run.getParameterLines();
    ASSERT_EQ (lines.size(), (int) std::size (defaultParameters)) << run.output;

    for (const auto& row : rows)
        EXPECT_EQ (lines[row.index], toLine (row.index, { defaultParameters[row.index].name, row.value, row.text }));

    // Rate L must still show Hz, so this also proves that Sync R leaves the left channel alone.
    EXPECT_EQ (lines[0], toLine (0, defaultParameters[0])) << "a parameter that was not set keeps its default";
    EXPECT_TRUE (folder.getFile ("state").existsAsFile());
}

TEST_F (HostTest, BadCommandsFailWithAReasonAndWriteNothing)
{
    const auto in = folder.getFile ("in.wav");
    const auto threeChannels = folder.getFile ("three.wav");
    const auto out = folder.getFile ("out.wav");
    const auto missing = folder.getFile ("missing.wav").getFullPathName();
    // Both inputs have to be valid files, so that a row using them fails for the reason it names
    // and not because of an unreadable file.
    ASSERT_TRUE (writeWav (in, makeNoise (2, 1000, 1), 48000.0));
    ASSERT_TRUE (writeWav (threeChannels, makeNoise (3, 1000, 1), 48000.0));

    struct ErrorRow
    {
        juce::StringArray arguments;
        // Only a part of the message, searched for in the whole output.
        const char* reason;
    };

    // Gives each render row a real output path, so a command that was wrongly accepted would leave
    // a file for the check below to find.
    const auto render = [&] (const juce::StringArray& options) {
        juce::StringArray arguments { "render", "--out", out.getFullPathName() };
        arguments.addArray (options);
        return arguments;
    };

    // Several rows sit just outside what is accepted: 3 channels, a block of 0, a width of 0 and 0
    // cycles. "Rate" shows that a parameter needs its full name, although "Rate L" begins with it,
    // and "nan" that text which parses as a number can still be out of range.
    const ErrorRow rows[] {
        { { "frobnicate" }, "unknown command \"frobnicate\"" },
        { { "list", "--set", "Rate L=0.5" }, "\"--set\" is not an option of list" },
        { { "render", "--in", in.getFullPathName() }, "render needs --out" },
        { render ({ "--set", "Rate=0.5" }), "no parameter \"Rate\"" },
        { render ({ "--set", "Rate L=1.5" }), "must be a number from 0 to 1" },
        { render ({ "--set", "Rate L=nan" }), "must be a number from 0 to 1" },
        { render ({ "--set", "Rate L" }), "--set takes \"<name>=<value>\"" },
        { render ({ "--channels", "3" }), "--channels takes a whole number from 1 to 2" },
        { render ({ "--block", "0" }), "--block takes a whole number" },
        { render ({ "--seconds" }), "--seconds needs a value" },
        { render ({ "--in", missing }), "there is no input file" },
        { render ({ "--in", threeChannels.getFullPathName() }), "has 3 channels" },
        { render ({ "--in", in.getFullPathName(), "--rate", "44100" }), "do not go with --in" },
        { { "restore-state", missing }, "cannot read" },
        { { "save-state" }, "save-state needs a state file" },
        { { "editor", "--screenshot", out.getFullPathName(), "--size", "700" }, "--size takes \"<width>x<height>\"" },
        { { "editor", "--screenshot", out.getFullPathName(), "--size", "0x340" }, "--size takes \"<width>x<height>\"" },
        { { "editor", "--screenshot", out.getFullPathName(), "--cycles", "0" }, "--cycles takes a whole number from 1" },
        { { "editor", "--screenshot", out.getFullPathName(), "--automation", "maybe" }, "--automation takes on or off" },
        { { "editor", "--out", out.getFullPathName() }, "\"--out\" is not an option of editor" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.arguments.joinIntoString (" "));
        const auto run = runOnPlugin (row.arguments);
        EXPECT_NE (run.exitCode, 0);
        EXPECT_TRUE (run.output.contains (row.reason)) << run.output;
        // The path is shared by the rows and never cleaned up between them, so a command must be
        // refused before it creates its output; a file left by one row would fail the rows after
        // it as well.
        EXPECT_FALSE (out.exists());
    }

    // runHost() takes the whole command line, starting with the plug-in's path, so a path that
    // does not exist can be given here in its place.
    const auto noPlugin = runHost ({ missing, "list" });
    EXPECT_NE (noPlugin.exitCode, 0);
    EXPECT_TRUE (noPlugin.output.contains ("there is no plug-in at")) << noPlugin.output;
}
