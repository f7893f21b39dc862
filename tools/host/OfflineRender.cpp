/*
 * Renders audio through a plug-in into a WAV file, as fast as it can be processed. A source,
 * either a file or generated noise, settles the rate, channel count and length, so it is opened
 * before the plug-in is loaded and prepared. The audio then passes block by block from the source
 * through the plug-in to the writer, in one shared buffer. The result goes to a temporary file
 * that replaces the target after all blocks have been written.
 */
#include "HostCommands.h"
#include "HostedPlugin.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace
{
    constexpr int outputChannels = 2;
    constexpr int outputBits = 32; // float samples: the output keeps every bit the plug-in produced
    constexpr float noiseLevel = 0.25f;

    /** The audio fed to the plug-in: an audio file, or seeded white noise. */
    class RenderSource
    {
    public:
        // Must succeed before read is called or the public fields are used. Without an input file
        // the reader stays null, which is how read knows to generate noise.
        juce::Result open (const HostOptions& options)
        {
            if (! options.input)
            {
                sampleRate = options.sampleRate;
                numChannels = options.numChannels;
                // Rounded to whole samples: 0.5 s at 44100 Hz gives 22050. A length of 0 is
                // allowed and yields a file without samples.
                length = (juce::int64) std::llround (options.seconds * options.sampleRate);
                return juce::Result::ok();
            }

            const auto path = options.input->getFullPathName();

            if (! options.input->existsAsFile())
                return juce::Result::fail ("there is no input file " + path);

            juce::AudioFormatManager audioFormats;
            audioFormats.registerBasicFormats();
            reader.reset (audioFormats.createReaderFor (*options.input));

            if (reader == nullptr)
                return juce::Result::fail ("cannot read " + path + " as a WAV or AIFF file");

            if (reader->numChannels < 1 || reader->numChannels > 2)
                return juce::Result::fail (path + " has " + juce::String (reader->numChannels) + " channels; the plug-in takes 1 or 2");

            sampleRate = reader->sampleRate;
            numChannels = (int) reader->numChannels;
            length = reader->lengthInSamples;
            return juce::Result::ok();
        }

        /** Fills the first numChannels channels of the buffer with the next numSamples. */
        bool read (juce::AudioBuffer<float>& buffer, int numSamples)
        {
            if (reader != nullptr)
            {
                const bool ok = reader->read (buffer.getArrayOfWritePointers(), numChannels, position, numSamples);
                position += numSamples;
                return ok;
            }

            // The channels are drawn sample by sample, not one whole channel after the other, so
            // the block size has no influence on the signal. The channel count does, as mono and
            // stereo take the numbers in a different order.
            for (int i = 0; i < numSamples; ++i)
                for (int channel = 0; channel < numChannels; ++channel)
                    buffer.setSample (channel, i, noiseLevel * (2.0f * noise.nextFloat() - 1.0f));

            position += numSamples;
            return true;
        }

        double sampleRate = 0.0;
        int numChannels = 0;
        juce::int64 length = 0;

    private:
        std::unique_ptr<juce::AudioFormatReader> reader;
        // The fixed seed makes each render of generated noise start from the same signal, so
        // outputs can be compared.
        juce::Random noise { 20240611 };
        juce::int64 position = 0;
    };

    juce::Result prepare (juce::AudioPluginInstance& plugin, const RenderSource& source, int blockSize)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (juce::AudioChannelSet::canonicalChannelSet (source.numChannels));
        layout.outputBuses.add (juce::AudioChannelSet::stereo());

        if (! plugin.setBusesLayout (layout))
            return juce::Result::fail ("the plug-in does not take " + juce::String (source.numChannels) + " input channels with a stereo output");

        // Set before prepareToPlay, so that the plug-in can take offline processing into account
        // while it prepares.
        plugin.setNonRealtime (true);
        plugin.prepareToPlay (source.sampleRate, blockSize);
        return juce::Result::ok();
    }

    juce::Result process (juce::AudioPluginInstance& plugin, RenderSource& source, int blockSize, juce::AudioFormatWriter& writer)
    {
        // Two channels even for a mono source, because the plug-in writes its stereo output into
        // the same buffer it reads its input from.
        juce::AudioBuffer<float> buffer (outputChannels, blockSize);
        juce::MidiBuffer midi;

        for (juce::int64 done = 0; done < source.length;)
        {
            // The last block may be shorter: 1200 samples in blocks of 512 are processed as 512,
            // 512 and 176.
            const int numSamples = (int) juce::jmin ((juce::int64) blockSize, source.length - done);
            // Refers to the memory of the larger buffer without allocating, and gives the plug-in
            // the exact number of samples to process.
            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), outputChannels, numSamples);
            // A mono source fills the first channel alone; the second would otherwise still hold
            // the plug-in's output from the block before.
            block.clear();

            if (! source.read (block, numSamples))
                return juce::Result::fail ("reading the input failed");

            plugin.processBlock (block, midi);
            midi.clear();

            if (! writer.writeFromAudioSampleBuffer (block, 0, numSamples))
                return juce::Result::fail ("writing the output failed");

            done += numSamples;
        }

        return juce::Result::ok();
    }
}

namespace host_commands
{
    juce::Result render (const HostOptions& options)
    {
        RenderSource source;

        if (const auto result = source.open (options); result.failed())
            return result;

        HostedPlugin plugin;

        if (const auto result = plugin.load (options.plugin, source.sampleRate, options.blockSize); result.failed())
            return result;

        auto& instance = plugin.getInstance();

        if (const auto result = prepare (instance, source, options.blockSize); result.failed())
            return result;

        // Parameters are set once the plug-in is prepared and before the first block, so the whole
        // render uses them.
        if (const auto result = plugin.applySettings (options.settings); result.failed())
            return result;

        // The output is written beside its target and moved there only when
        // complete, so a failed render leaves no half file, and the input may be
        // the output.
        const juce::TemporaryFile temporary (options.output);
        // The scope that follows destroys the writer, which completes the WAV header and closes
        // the file, before the file is moved to its target.
        auto result = juce::Result::ok();
        {
            auto stream = std::make_unique<juce::FileOutputStream> (temporary.getFile());

            if (stream->failedToOpen())
                return juce::Result::fail ("cannot write " + options.output.getFullPathName());

            // The writer takes over the stream just when it is created. If that fails, the stream
            // still belongs to its unique_ptr, which is why the pointer is lent here and released
            // afterwards.
            std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (stream.get(), source.sampleRate, outputChannels, outputBits, {}, 0));

            if (writer == nullptr)
                return juce::Result::fail ("cannot write a WAV file of " + juce::String (outputChannels) + " channels");

            stream.release(); // the writer owns it now
            result = process (instance, source, options.blockSize, *writer);
        }

        // Done before the result is checked, so the plug-in is released after a failed render too.
        instance.releaseResources();

        if (result.failed())
            return result;

        if (! temporary.overwriteTargetFileWithTemporary())
            return juce::Result::fail ("cannot write " + options.output.getFullPathName());

        std::cout << options.output.getFullPathName() << ": " << source.length << " samples, "
                  << outputChannels << " channels, " << source.sampleRate << " Hz\n"
                  << std::flush;
        return juce::Result::ok();
    }
}
