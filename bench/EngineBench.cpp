/*
    Speed of the phaser: nanoseconds per stereo frame and the real-time factor at
    48 kHz, for the processor (both pages, invert on and off) and the engine
    alone, against two references: a bare kernel with only the all-pass chain
    arithmetic (the floor that the serial feedback path allows) and JUCE's own
    phaser, reported per all-pass stage.
*/

#include <ScopedDataRoot.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/dsp/AllPassStage.h>

#include <juce_dsp/juce_dsp.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace
{
    constexpr double sampleRate = 48000.0;

    void fillNoise (juce::AudioBuffer<float>& buffer)
    {
        juce::Random random (1);

        for (int c = 0; c < buffer.getNumChannels(); ++c)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (c, i, random.nextFloat() * 0.5f - 0.25f);
    }

    /** Frames per iteration (and all-pass stages per frame, for references that
        have a fixed count) for the report. */
    void setCounters (benchmark::State& state, int framesPerIteration, double stagesPerFrame = 0.0)
    {
        state.counters["frames"] = framesPerIteration;
        state.counters["stages"] = stagesPerFrame;
    }

    float stagesValue (int stages) { return (float) (stages - 1) / 31.0f + 0.001f; }

    // Arguments: stages, page (2 linked, 0 dual), invert, block size.
    void processorBench (benchmark::State& state)
    {
        const int stages = (int) state.range (0);
        const int blockSize = (int) state.range (3);

        DriftwellAudioProcessor processor;
        processor.prepareToPlay (sampleRate, blockSize);
        processor.page = (int) state.range (1);

        for (int side = 0; side < 2; ++side)
        {
            processor.stagesParam[side]->setValue (stagesValue (stages));
            processor.invertParam[side]->setValue (state.range (2) != 0 ? 1.0f : 0.0f);
            processor.feedbackParam[side]->setValue (0.8f);
        }

        // The dual page runs different settings per side.
        processor.rateParam[1]->setValue (0.6f);
        processor.waveformParam[1]->setValue (0.4f);

        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        fillNoise (buffer);

        for (auto _ : state)
        {
            processor.processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        setCounters (state, blockSize);
    }

    void engineBench (benchmark::State& state)
    {
        const int stages = (int) state.range (0);
        const int blockSize = (int) state.range (1);

        PhaserEngine engine;
        engine.setStages (PhaserEngine::bothChannels, stages);
        engine.setFeedback (PhaserEngine::bothChannels, 0.6f);
        engine.setDepth (PhaserEngine::bothChannels, 0.7f);
        engine.prepare (sampleRate);

        juce::AudioBuffer<float> buffer (2, blockSize);
        fillNoise (buffer);

        for (auto _ : state)
        {
            engine.process (buffer, blockSize);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        setCounters (state, blockSize);
    }

    // Only the all-pass chain and the feedback add, both channels side by side,
    // with fixed coefficients: what remains when the LFO, the ramps, the
    // coefficient sweep and the saturator cost nothing.
    void bareKernelBench (benchmark::State& state)
    {
        const int stages = (int) state.range (0);
        const int blockSize = (int) state.range (1);

        AllPassStage left[32], right[32];
        const float even = 0.7f, odd = 0.65f, feedback = 0.6f;
        float lastLeft = 0.0f, lastRight = 0.0f;

        juce::AudioBuffer<float> buffer (2, blockSize);
        fillNoise (buffer);

        for (auto _ : state)
        {
            auto* l = buffer.getWritePointer (0);
            auto* r = buffer.getWritePointer (1);

            for (int i = 0; i < blockSize; ++i)
            {
                float sl = l[i] + feedback * lastLeft;
                float sr = r[i] + feedback * lastRight;

                for (int j = 0; j < stages; ++j)
                {
                    const float k = (j & 1) != 0 ? odd : even;
                    sl = left[j].process (sl, k);
                    sr = right[j].process (sr, k);
                }

                lastLeft = l[i] = sl * 0.5f;
                lastRight = r[i] = sr * 0.5f;
            }

            benchmark::DoNotOptimize (l);
        }

        setCounters (state, blockSize);
    }

    void juceDspPhaserBench (benchmark::State& state)
    {
        const int blockSize = (int) state.range (0);

        juce::dsp::Phaser<float> phaser;
        phaser.prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
        phaser.setRate (0.5f);
        phaser.setDepth (0.7f);
        phaser.setFeedback (0.6f);
        phaser.setMix (1.0f);

        juce::AudioBuffer<float> buffer (2, blockSize);
        fillNoise (buffer);

        for (auto _ : state)
        {
            juce::dsp::AudioBlock<float> block (buffer);
            phaser.process (juce::dsp::ProcessContextReplacing<float> (block));
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        // JUCE's phaser runs six all-pass stages per channel.
        setCounters (state, blockSize, 6.0);
    }

    /** One line per run: nanoseconds per stereo frame and the real-time factor
        at 48 kHz; then the engine's distance from the bare floor. */
    struct Reporter : benchmark::ConsoleReporter
    {
        bool ReportContext (const Context& context) override
        {
            std::printf ("%-46s %12s %14s %14s\n", "benchmark", "ns/frame", "x realtime", "ns/frame/stage");
            return benchmark::ConsoleReporter::ReportContext (context);
        }

        void ReportRuns (const std::vector<Run>& runs) override
        {
            for (const auto& run : runs)
            {
                const double frames = run.counters.at ("frames");
                const double stages = run.counters.at ("stages");
                const double nsPerFrame = run.GetAdjustedRealTime() / frames;
                const double realtime = 1.0e9 / (nsPerFrame * sampleRate);
                times[run.benchmark_name()] = nsPerFrame;

                if (stages > 0.0)
                    std::printf ("%-46s %12.2f %14.1f %14.2f\n", run.benchmark_name().c_str(), nsPerFrame, realtime, nsPerFrame / stages);
                else
                    std::printf ("%-46s %12.2f %14.1f\n", run.benchmark_name().c_str(), nsPerFrame, realtime);
            }
        }

        void Finalize() override
        {
            for (int block : { 64, 512 })
            {
                const auto suffix = "/32/" + std::to_string (block);
                const auto engine = times.find ("engine" + suffix);
                const auto floor = times.find ("bare kernel" + suffix);

                if (engine != times.end() && floor != times.end())
                    std::printf ("32 stages, block %d: engine / bare floor = %.2f\n", block, engine->second / floor->second);
            }
        }

        std::map<std::string, double> times;
    };
}

BENCHMARK (processorBench)->Name ("processor")->ArgNames ({ "stages", "page", "invert", "block" })->ArgsProduct ({ { 1, 8, 16, 32 }, { 2, 0 }, { 0, 1 }, { 64, 512 } });
BENCHMARK (engineBench)->Name ("engine")->ArgNames ({ "", "" })->ArgsProduct ({ { 1, 8, 16, 32 }, { 64, 512 } });
BENCHMARK (bareKernelBench)->Name ("bare kernel")->ArgNames ({ "", "" })->ArgsProduct ({ { 1, 8, 16, 32 }, { 64, 512 } });
BENCHMARK (juceDspPhaserBench)->Name ("juce::dsp::Phaser")->ArgName ("block")->Arg (64)->Arg (512);

int main (int argc, char** argv)
{
    // The processors keep their data in a temporary root, where notifications
    // are switched off before the first one is made: no network.
    const testing_support::ScopedDataRoot dataRoot;
    testing_support::switchNotificationsOff();

    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
