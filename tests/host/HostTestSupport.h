#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Runs the command-line host as a child process on the plug-in binary that
    this test run was given, and reads and writes the audio files it uses.
*/
namespace host_test
{
    /** Gives the host program and the plug-in binary under test. */
    void setPaths (const juce::File& host, const juce::File& plugin);

    const juce::File& getPlugin();

    struct HostRun
    {
        int exitCode = -1;
        juce::String output; // standard output and error together

        /** The parameter lines the command printed: index, name, value, text. */
        juce::StringArray getParameterLines() const;
    };

    /** Runs the host with these arguments and waits for it to end. */
    HostRun runHost (const juce::StringArray& arguments);

    /** Runs the host on the plug-in under test: Driftwell2Host <plug-in> arguments... */
    HostRun runOnPlugin (const juce::StringArray& arguments);

    /** Seeded white noise at a quarter of full scale. */
    juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, juce::int64 seed);

    /** Writes a 32-bit float WAV file; false if it cannot. */
    bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate);

    struct WavFile
    {
        juce::AudioBuffer<float> audio;
        double sampleRate = 0.0;
    };

    /** Reads a WAV file whole; no channels if it cannot be read. */
    WavFile readWav (const juce::File& file);

    /** A folder of its own for each test, removed afterwards. */
    class TemporaryFolder
    {
    public:
        TemporaryFolder();
        ~TemporaryFolder();

        juce::File getFile (const juce::String& name) const { return folder.getChildFile (name); }

    private:
        juce::File folder;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemporaryFolder)
    };
}
