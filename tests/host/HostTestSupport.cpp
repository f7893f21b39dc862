/*
 * Stores the two paths given by setPaths, builds a command line from them, runs it in a child
 * process and hands back exit code and output together. setPaths has to come before the first run,
 * because runHost and runOnPlugin read the stored paths on each call. The audio helpers stand
 * apart from the process and share no state with it.
 */
#include "HostTestSupport.h"

namespace host_test
{
    namespace
    {
        constexpr int hostTimeoutMs = 120000;

        juce::File hostProgram, pluginBinary;
    }

    void setPaths (const juce::File& host, const juce::File& plugin)
    {
        hostProgram = host;
        pluginBinary = plugin;
    }

    const juce::File& getPlugin()
    {
        return pluginBinary;
    }

    juce::StringArray HostRun::getParameterLines() const
    {
        juce::StringArray lines;

        // The host's other output carries no tab, so a tab alone marks a parameter line.
        for (const auto& line : juce::StringArray::fromLines (output))
            if (line.containsChar ('\t'))
                lines.add (line);

        return lines;
    }

    HostRun runHost (const juce::StringArray& arguments)
    {
        juce::StringArray command { hostProgram.getFullPathName() };
        command.addArray (arguments);

        juce::ChildProcess process;
        HostRun run;

        if (! process.start (command))
        {
            run.output = "cannot start " + command.joinIntoString (" ");
            return run;
        }

        // Reads until the child closes its output, which keeps the pipe drained however much it
        // prints. The timeout below counts only from then, and exitCode stays -1 if it runs out.
        run.output = process.readAllProcessOutput();

        if (process.waitForProcessToFinish (hostTimeoutMs))
            run.exitCode = (int) process.getExitCode();

        return run;
    }

    HostRun runOnPlugin (const juce::StringArray& arguments)
    {
        juce::StringArray withPlugin { pluginBinary.getFullPathName() };
        withPlugin.addArray (arguments);
        return runHost (withPlugin);
    }

    juce::AudioBuffer<float> makeNoise (int numChannels, int numSamples, juce::int64 seed)
    {
        // Channels are filled one after another from one generator, so the same seed repeats the
        // noise only for the same size. A draw of 0.75 becomes 0.125.
        juce::Random random (seed);
        juce::AudioBuffer<float> noise (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                noise.setSample (channel, i, 0.25f * (2.0f * random.nextFloat() - 1.0f));

        return noise;
    }

    bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
    {
        // A FileOutputStream on an existing file starts at its end, so old contents would stay in
        // front.
        file.deleteFile();
        auto stream = std::make_unique<juce::FileOutputStream> (file);
        std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), 32, {}, 0));

        if (writer == nullptr)
            return false;

        stream.release(); // the writer owns it now
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    WavFile readWav (const juce::File& file)
    {
        WavFile wav;
        std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));

        if (reader == nullptr)
            return wav;

        wav.sampleRate = reader->sampleRate;
        wav.audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (wav.audio.getArrayOfWritePointers(), wav.audio.getNumChannels(), 0, wav.audio.getNumSamples());
        return wav;
    }

    TemporaryFolder::TemporaryFolder()
        : folder (juce::File::createTempFile ("driftwell2-host-test"))
    {
        // createTempFile only picks an unused name and creates nothing on disk.
        folder.createDirectory();
    }

    TemporaryFolder::~TemporaryFolder()
    {
        folder.deleteRecursively();
    }
}
