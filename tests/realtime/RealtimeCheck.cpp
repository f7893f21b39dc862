/*
    Runs the processor on an audio thread of its own under RealtimeSanitizer:
    every block, with the host's automation of every parameter, page and limiter
    changes and a transport that starts, plays, jumps and loops. Any allocation,
    lock or blocking call inside processing aborts the program with a report.

    With --allocate, the check allocates on purpose inside the realtime section,
    to show that the trap is armed.
*/

#include <ScopedDataRoot.h>
#include <core/DriftwellAudioProcessor.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern "C"
{
    void __rtsan_realtime_enter();
    void __rtsan_realtime_exit();
}

namespace
{
    struct PlayHead : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return position; }
        PositionInfo position;
    };

    void runAudioThread (DriftwellAudioProcessor& processor, PlayHead& playHead, bool allocateOnPurpose)
    {
        constexpr int numBlocks = 4000;
        juce::AudioBuffer<float> buffer (2, 2048);
        juce::MidiBuffer midi;
        juce::Random random (42);
        const auto& parameters = processor.getParameters();

        for (int block = 0; block < numBlocks; ++block)
        {
            // Blocks up to four times the prepared size, to cover the slicing.
            const int numSamples = 1 + random.nextInt (2048);
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 2, 0, numSamples);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < numSamples; ++i)
                    view.setSample (c, i, random.nextFloat() * 2.0f - 1.0f);

            const double ppq = block % 500 == 250 ? 1.0 : block * 0.05;
            playHead.position.setPpqPosition (ppq);
            playHead.position.setIsPlaying (block % 700 < 600);
            playHead.position.setIsLooping (block % 1500 > 1200);
            playHead.position.setLoopPoints (juce::AudioPlayHead::LoopPoints { 0.0, 8.0 });
            playHead.position.setBpm (block % 900 < 450 ? 120.0 : 97.5);

            __rtsan_realtime_enter();

            // Host automation arrives on the audio thread, between blocks.
            for (int n = 0; n < 3; ++n)
                parameters[random.nextInt (parameters.size())]->setValue (random.nextFloat());

            if (block % 97 == 0)
                processor.page = random.nextInt (3);

            if (block % 131 == 0)
                processor.limiterEnabled = ! processor.limiterEnabled;

            processor.processBlock (view, midi);

            if (allocateOnPurpose)
            {
                static void* volatile escaped;
                escaped = std::malloc (16);
                std::free (escaped);
            }

            __rtsan_realtime_exit();
        }
    }
}

int main (int argc, char** argv)
{
    const bool allocateOnPurpose = argc > 1 && std::strcmp (argv[1], "--allocate") == 0;

    // The processors keep their data in a temporary root, where notifications
    // are switched off before the first one is made: no network.
    const testing_support::ScopedDataRoot dataRoot;
    testing_support::switchNotificationsOff();

    {
        const juce::ScopedJuceInitialiser_GUI juce;

        // Stereo in and out, then mono in and stereo out (the work-buffer road).
        for (const auto& input : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
        {
            DriftwellAudioProcessor processor;
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (input);
            layout.outputBuses.add (juce::AudioChannelSet::stereo());

            if (! processor.setBusesLayout (layout))
                return 1;

            PlayHead playHead;
            processor.setPlayHead (&playHead);
            processor.prepareToPlay (48000.0, 512);

            std::thread audioThread ([&] { runAudioThread (processor, playHead, allocateOnPurpose); });
            audioThread.join();
            processor.releaseResources();
        }
    }

    std::puts ("processing ran without allocating, locking or blocking");
    return 0;
}
