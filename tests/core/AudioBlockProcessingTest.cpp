#include "TestSupport.h"

#include <core/dsp/SoftClip.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

using testing_support::FakePlayHead;
using testing_support::makeProcessor;

namespace
{
    juce::AudioBuffer<float> noise (int channels, int numSamples, int seed)
    {
        juce::Random random (seed);
        juce::AudioBuffer<float> buffer (channels, numSamples);

        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (c, i, random.nextFloat() * 2.0f - 1.0f);

        return buffer;
    }

    void process (DriftwellAudioProcessor& p, juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        p.processBlock (buffer, midi);
    }

    void setLayout (DriftwellAudioProcessor& p, const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (in);
        layout.outputBuses.add (out);
        ASSERT_TRUE (p.setBusesLayout (layout));
    }
}

TEST (AudioBlock, BypassPassesTheInputBitForBit)
{
    for (bool mono : { false, true })
    {
        auto p = makeProcessor();

        if (mono)
            setLayout (*p, juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo());

        p->limiterEnabled = true;
        p->bypassParam->setValue (1.0f);

        auto buffer = noise (2, 512, 1);
        buffer.applyGain (3.0f);
        const juce::AudioBuffer<float> input (buffer);
        process (*p, buffer);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (buffer.getSample (c, i), input.getSample (mono ? 0 : c, i)) << "mono " << mono << " channel " << c;
    }
}

TEST (AudioBlock, MonoInputRunsAsStereo)
{
    for (const auto& out : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
    {
        // Invert on the left makes the two channels of the linked engine differ.
        auto mono = makeProcessor();
        auto stereo = makeProcessor();
        setLayout (*mono, juce::AudioChannelSet::mono(), out);

        for (auto* p : { mono.get(), stereo.get() })
            p->invertParam[0]->setValue (1.0f);

        auto monoBuffer = noise (2, 512, 2);
        juce::AudioBuffer<float> stereoBuffer (2, 512);
        stereoBuffer.copyFrom (0, 0, monoBuffer, 0, 0, 512);
        stereoBuffer.copyFrom (1, 0, monoBuffer, 0, 0, 512);

        process (*mono, monoBuffer);
        process (*stereo, stereoBuffer);

        for (int c = 0; c < out.size(); ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (monoBuffer.getSample (c, i), stereoBuffer.getSample (c, i)) << out.getDescription() << " channel " << c;

        EXPECT_GT (std::abs (stereoBuffer.getSample (0, 300) - stereoBuffer.getSample (1, 300)), 1e-6f);
    }
}

TEST (AudioBlock, DryAndWetMix)
{
    // The default mix is dry plus wet at unity: a processor with Dry at 0 gives
    // the wet part alone, and the difference is the input.
    auto full = makeProcessor();
    DriftwellAudioProcessor wetOnly;
    wetOnly.dryParam->setValue (0.0f);
    wetOnly.prepareToPlay (44100.0, 512);

    auto a = noise (2, 512, 3);
    auto b = a;
    const auto input = a;
    process (*full, a);
    process (wetOnly, b);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            ASSERT_NEAR (a.getSample (c, i) - b.getSample (c, i), input.getSample (c, i), 1e-6f);

    // A change of Dry ramps its gain over 10 ms (441 samples at 44100 Hz).
    full->wetParam->setValue (0.0f);
    juce::AudioBuffer<float> ones (2, 512);

    for (int block = 0; block < 2; ++block)
    {
        ones.clear();
        process (*full, ones);
    }

    full->dryParam->setValue (0.0f);

    for (int c = 0; c < 2; ++c)
        juce::FloatVectorOperations::fill (ones.getWritePointer (c), 1.0f, 512);

    process (*full, ones);
    EXPECT_NEAR (ones.getSample (0, 0), 1.0f - 1.0f / 441.0f, 1e-5f);
    EXPECT_NEAR (ones.getSample (1, 219), 1.0f - 220.0f / 441.0f, 1e-5f);
    EXPECT_EQ (ones.getSample (0, 440), 0.0f);
    EXPECT_EQ (ones.getSample (1, 511), 0.0f);
}

TEST (AudioBlock, Limiter)
{
    // Dry at unity and Wet at 0 pass the input to the limiter unchanged.
    DriftwellAudioProcessor p;
    p.wetParam->setValue (0.0f);
    p.prepareToPlay (44100.0, 4);
    p.limiterEnabled = true;

    const std::pair<float, float> cases[] { { 1.0f, 0.76104f }, { 0.5f, 0.46293f }, { 2.0f, 0.96488f }, { -1.0f, -0.76104f } };

    for (auto [input, expected] : cases)
    {
        juce::AudioBuffer<float> buffer (2, 4);

        for (int c = 0; c < 2; ++c)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (c), input, 4);

        process (p, buffer);
        EXPECT_NEAR (buffer.getSample (0, 3), expected, 5e-6f) << input;
        EXPECT_NEAR (buffer.getSample (1, 0), expected, 5e-6f) << input;
    }
}

TEST (AudioBlock, LongHostBlocksAreSliced)
{
    // One 4096-sample block on a processor prepared for 512 gives what eight
    // 512-sample blocks give.
    for (bool mono : { false, true })
    {
        auto whole = makeProcessor (44100.0, 512);
        auto sliced = makeProcessor (44100.0, 512);

        if (mono)
            for (auto* p : { whole.get(), sliced.get() })
                setLayout (*p, juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo());

        auto a = noise (2, 4096, 4);
        auto b = a;
        process (*whole, a);

        for (int start = 0; start < 4096; start += 512)
        {
            juce::AudioBuffer<float> part (b.getArrayOfWritePointers(), 2, start, 512);
            process (*sliced, part);
        }

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 4096; ++i)
                ASSERT_EQ (a.getSample (c, i), b.getSample (c, i)) << "mono " << mono << " channel " << c << " sample " << i;
    }
}

//==============================================================================
namespace
{
    // With a side synced, a reset restarts its LFOs from the block's first
    // sample; the phase after the block tells whether that happened.
    struct RestartWatch
    {
        RestartWatch (DriftwellAudioProcessor& processor, int blockSizeToUse)
            : p (processor)
            , blockSize (blockSizeToUse)
        {
        }

        // The two LFOs of the engine that the page runs: on the linked page both
        // follow the left side, on the others the left and the right side.
        std::array<const WavetableLfo*, 2> lfos() const
        {
            auto& engine = p.page == DriftwellAudioProcessor::linkedPage ? p.linkedEngine : p.dualEngine;
            return { &engine.getLfo (0), &engine.getLfo (1) };
        }

        std::array<int, 2> sides() const
        {
            return p.page == DriftwellAudioProcessor::linkedPage ? std::array<int, 2> { 0, 0 } : std::array<int, 2> { 0, 1 };
        }

        /** Moves the LFOs away from their restart point while stopped (the
            retrigger pending since construction fires here). */
        void warmUp (FakePlayHead& playHead, juce::AudioBuffer<float>& buffer)
        {
            playHead.set (0.0, false);

            for (int i = 0; i < 3; ++i)
                run (buffer);
        }

        void run (juce::AudioBuffer<float>& buffer)
        {
            buffer.clear();
            juce::MidiBuffer midi;
            p.processBlock (buffer, midi);
        }

        /** Processes one block and tells, per LFO, whether it restarted. */
        std::array<bool, 2> process (juce::AudioBuffer<float>& buffer)
        {
            std::array<float, 2> before {};

            for (size_t i = 0; i < 2; ++i)
                before[i] = lfos()[i]->getPhase();

            run (buffer);

            // 0.5 Hz ("1 BAR" at 120 BPM) is 1024 / 88200 table steps per
            // sample; float accumulation over long blocks drifts by a step or so.
            const float advance = (float) blockSize * 1024.0f / 88200.0f;
            const float tolerance = 2.0f;
            std::array<bool, 2> restarted {};

            for (size_t i = 0; i < 2; ++i)
            {
                const float carriedOn = std::fmod (before[i] + advance, 1024.0f);
                EXPECT_GT (std::abs (carriedOn - advance), 2.0f * tolerance) << "cannot tell a restart from carrying on";
                restarted[i] = std::abs (lfos()[i]->getPhase() - advance) < tolerance;
            }

            return restarted;
        }

        DriftwellAudioProcessor& p;
        const int blockSize;
    };

    // Synced sides run "1 BAR" at 120 BPM, free-running ones 0.5 Hz: every LFO moves alike.
    void runAllLfosAtHalfAHertz (DriftwellAudioProcessor& p)
    {
        for (int side = 0; side < 2; ++side)
            p.rateParam[side]->setValue (p.syncParam[side]->getValue() > 0.5f ? 0.25f : std::log (50.0f) / std::log (5000.0f));
    }

    struct Block
    {
        double ppq;
        bool playing;
        bool expectReset;
        bool looping = false;
    };

    struct TransportCase
    {
        const char* name;
        int blockSize;
        bool syncL, syncR;
        std::vector<Block> blocks;
    };

    void runTransportCase (const TransportCase& c, int page)
    {
        auto p = makeProcessor (44100.0, 512);
        p->page = page;
        FakePlayHead playHead;
        p->setPlayHead (&playHead);
        p->syncParam[0]->setValue (c.syncL ? 1.0f : 0.0f);
        p->syncParam[1]->setValue (c.syncR ? 1.0f : 0.0f);

        runAllLfosAtHalfAHertz (*p);

        RestartWatch watch (*p, c.blockSize);
        const double quartersPerBlock = c.blockSize / 44100.0 * 2.0;
        juce::AudioBuffer<float> buffer (2, c.blockSize);

        watch.warmUp (playHead, buffer);

        double ppq = 0.0;

        for (size_t i = 0; i < c.blocks.size(); ++i)
        {
            const auto& block = c.blocks[i];
            ppq = block.ppq < 0.0 ? ppq + quartersPerBlock : block.ppq;
            playHead.set (ppq, block.playing, 120.0, block.looping, 0.0);
            const auto restarted = watch.process (buffer);
            const bool synced[] { c.syncL, c.syncR };

            for (size_t lfo = 0; lfo < 2; ++lfo)
                EXPECT_EQ (restarted[lfo], block.expectReset && synced[watch.sides()[lfo]])
                    << c.name << ", page " << page << ", block " << i << " at " << ppq << ", LFO " << lfo;
        }
    }
}

TEST (AudioBlock, TransportRetriggerAndJumps)
{
    constexpr double next = -1.0; // where the previous block ended

    const TransportCase cases[] {
        { "start after a stop at the same place", 512, true, true, { { 8.0, false, false }, { 8.0, false, false }, { 8.0, true, true }, { next, true, false }, { next, true, false } } },
        { "jumps while playing", 512, true, false, { { 0.0, true, true }, { next, true, false }, { 10.0, true, true }, { next, true, false }, { 4.0, true, true }, { next, true, false }, { 5.0, true, true } } },
        { "jumps reset the right side alone", 512, false, true, { { 0.0, true, true }, { next, true, false }, { 10.0, true, true }, { 4.0, true, true } } },
        { "small steps are normal playback", 512, true, true, { { 0.0, true, true }, { 0.4, true, false }, { 0.8, true, false } } },
        { "loop wraps do not reset", 512, true, true, { { 3.9, true, false, true }, { next, true, false, true }, { 0.0, true, false, true } } },
        { "long offline blocks are not jumps", 30000, true, true, { { 0.0, true, true }, { next, true, false }, { next, true, false }, { next, true, false } } },
    };

    for (const auto& c : cases)
        for (int page : { DriftwellAudioProcessor::linkedPage, 0 })
            runTransportCase (c, page);
}

TEST (AudioBlock, RetriggerCountsDownFromTheLoopStart)
{
    // Playing a loop from 1.0 with the loop starting at 0: one quarter note
    // (22050 samples at 120 BPM) to count down, so the reset comes in the 44th
    // block of 512, the first that starts 512 samples or less before it.
    auto p = makeProcessor (44100.0, 512);
    FakePlayHead playHead;
    p->setPlayHead (&playHead);
    p->syncParam[0]->setValue (1.0f);
    runAllLfosAtHalfAHertz (*p);

    RestartWatch watch (*p, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    watch.warmUp (playHead, buffer);

    for (int block = 0; block < 50; ++block)
    {
        playHead.set (1.0 + block * 512.0 / 22050.0, true, 120.0, true, 0.0);
        EXPECT_EQ (watch.process (buffer)[0], block == 43) << "block " << block;
    }
}

TEST (AudioBlock, NoPlayHeadKeepsTheLastTransport)
{
    auto p = makeProcessor();
    FakePlayHead playHead;
    playHead.set (12.0, true, 90.0);
    p->setPlayHead (&playHead);

    juce::AudioBuffer<float> buffer (2, 64);
    process (*p, buffer);
    EXPECT_EQ (p->getTransportInfo().bpm, 90.0);

    playHead.position.reset();
    process (*p, buffer);
    EXPECT_EQ (p->getTransportInfo().bpm, 90.0);
    EXPECT_TRUE (p->getTransportInfo().isPlaying);

    p->setPlayHead (nullptr);
    process (*p, buffer);
    EXPECT_EQ (p->getTransport().currentPpq, 12.0);
}

TEST (AudioBlock, APlayHeadsImpossibleNumbersReadAsNotGiven)
{
    using PositionInfo = juce::AudioPlayHead::PositionInfo;
    static constexpr auto nan = std::numeric_limits<double>::quiet_NaN();
    static constexpr auto inf = std::numeric_limits<double>::infinity();

    // Each row spoils one field of a playing position; the processor must
    // play as if the host had left that field out.
    struct Row
    {
        const char* name;
        void (*spoil) (PositionInfo&);
        void (*leaveOut) (PositionInfo&);
    };

    const auto noTempo = [] (PositionInfo& info) { info.setBpm ({}); };
    const auto noPosition = [] (PositionInfo& info) { info.setPpqPosition ({}); };

    const Row rows[] {
        { "a tempo that is not a number", [] (PositionInfo& info) { info.setBpm (nan); }, noTempo },
        { "an infinite tempo", [] (PositionInfo& info) { info.setBpm (inf); }, noTempo },
        { "a tempo of 0", [] (PositionInfo& info) { info.setBpm (0.0); }, noTempo },
        { "a negative tempo", [] (PositionInfo& info) { info.setBpm (-120.0); }, noTempo },
        { "a tempo of less than a beat a minute", [] (PositionInfo& info) { info.setBpm (1.0e-310); }, noTempo },
        { "a position that is not a number", [] (PositionInfo& info) { info.setPpqPosition (nan); }, noPosition },
        { "an infinite position", [] (PositionInfo& info) { info.setPpqPosition (-inf); }, noPosition },
        { "loop points that are not numbers", [] (PositionInfo& info) { info.setLoopPoints (juce::AudioPlayHead::LoopPoints { nan, inf }); }, [] (PositionInfo& info) { info.setLoopPoints ({}); } },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        FakePlayHead spoiled, leftOut;
        auto a = makeProcessor();
        auto b = makeProcessor();

        for (auto [p, head] : { std::pair { a.get(), &spoiled }, std::pair { b.get(), &leftOut } })
        {
            p->setPlayHead (head);
            p->syncParam[0]->setValue (1.0f);
            p->syncParam[1]->setValue (1.0f);
            p->page = 0;
        }

        for (int block = 0; block < 40; ++block)
        {
            spoiled.set (block * 0.05, true, 90.0, true, 0.0);
            leftOut.position = spoiled.position;
            row.spoil (*spoiled.position);
            row.leaveOut (*leftOut.position);

            auto x = noise (2, 512, block);
            auto y = x;
            process (*a, x);
            process (*b, y);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 512; ++i)
                {
                    ASSERT_TRUE (std::isfinite (x.getSample (c, i))) << "block " << block;
                    ASSERT_EQ (x.getSample (c, i), y.getSample (c, i)) << "block " << block << " channel " << c << " sample " << i;
                }
        }

        EXPECT_EQ (a->getTransportInfo().bpm, b->getTransportInfo().bpm);
        EXPECT_EQ (a->getTransportInfo().ppqPosition, b->getTransportInfo().ppqPosition);
    }
}
