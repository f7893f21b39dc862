/*
 * Plays invented host positions into TransportSync, one block at a time, and checks in which
 * blocks it calls for a restart. The table test describes playback as lists of steps, which
 * positionAt turns into JUCE position records; the other tests look at the countdown and the
 * stored positions. The object carries its state from one advance() to the next, so steps must be
 * fed in order and each scenario needs a fresh object.
 */
#include <core/TransportSync.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
    // At 120 BPM and 44100 Hz a quarter note is 22050 samples.
    constexpr double sampleRate = 44100.0;
    constexpr int blockLength = 512;
    // 512 / 22050 is about 0.0232 quarter notes per block.
    constexpr double quartersPerBlock = blockLength / 22050.0;
    // A marker that is compared exactly, so no step can use -1.0 as a real position.
    constexpr double next = -1.0; // where the previous block should have ended

    // One block as the host reports it, with the answer expected from advance(). The last two
    // fields have defaults so that plain steps can leave them out.
    struct Step
    {
        double ppq;
        bool playing;
        bool expectRestart;
        bool looping = false;
        bool rateChanges = false;
    };

    struct Sequence
    {
        const char* name;
        std::vector<Step> steps;
    };

    // The position is a separate argument because step.ppq may hold the marker next. Tempo and the
    // loop range of 0 to 4 quarters are the same for all steps.
    juce::AudioPlayHead::CurrentPositionInfo positionAt (double ppq, const Step& step)
    {
        juce::AudioPlayHead::CurrentPositionInfo position;
        position.bpm = 120.0;
        position.ppqPosition = ppq;
        position.isPlaying = step.playing;
        position.isLooping = step.looping;
        position.ppqLoopStart = 0.0;
        position.ppqLoopEnd = 4.0;
        return position;
    }

    std::vector<Step> playingFrom (double start, int blocks, std::vector<Step> before = {})
    {
        before.push_back ({ start, true, false });

        for (int i = 1; i < blocks; ++i)
            before.push_back ({ next, true, false });

        return before;
    }
}

TEST (TransportSync, RestartsAfterStopsJumpsAndRateChanges)
{
    // In the forward jump, two blocks from 1.0 lead to an expected position of 1.046, so 3.0 is
    // almost two quarters off. In the loop case the position falls from 3.9 to 0.0 with looping
    // set, which must not count as going back.
    const Sequence sequences[] {
        { "fresh, stopped: the pending restart fires at once", { { 0.0, false, true }, { 0.0, false, false } } },
        { "fresh, already playing off the beat: the next whole quarter is more than 10000 samples back", { { 8.0, true, true }, { next, true, false } } },
        { "start after a stop at the same place", { { 8.0, false, true }, { 8.0, false, false }, { 8.0, true, true }, { next, true, false } } },
        { "normal playback restarts only at its start", { { 2.0, false, true }, { 2.0, true, true }, { next, true, false }, { next, true, false }, { next, true, false } } },
        { "the song position goes back", { { 10.0, false, true }, { 10.0, true, true }, { next, true, false }, { 4.0, true, true }, { next, true, false } } },
        { "the song position jumps forward by more than half a quarter", { { 1.0, false, true }, { 1.0, true, true }, { next, true, false }, { 3.0, true, true }, { next, true, false } } },
        { "a loop wrap is no jump", { { 0.0, false, true }, { 3.9, true, false, true }, { 0.0, true, false, true }, { next, true, false, true } } },
        // Two blocks (1024 samples) past the start position: the count runs out in the block after.
        { "a rate change while playing counts from the start position again", { { 0.0, false, true }, { 0.0, true, true }, { next, true, false }, { next, true, false, false, true }, { next, true, true }, { next, true, false } } },
        { "a rate change while stopped restarts when the old count has run out", { { 0.0, false, true }, { 0.0, false, true, false, true }, { 0.0, false, false } } },
    };

    for (const auto& sequence : sequences)
    {
        TransportSync transport;
        double ppq = 0.0;

        for (size_t i = 0; i < sequence.steps.size(); ++i)
        {
            const auto& step = sequence.steps[i];
            // Storing the result in ppq lets several next steps in a row add up: 8.0, then 8.0232,
            // and so on.
            ppq = step.ppq == next ? ppq + quartersPerBlock : step.ppq;

            // The request comes before the block's advance(), so that same call already sees it.
            if (step.rateChanges)
                transport.requestResync();

            EXPECT_EQ (transport.advance (positionAt (ppq, step), blockLength, sampleRate), step.expectRestart) << sequence.name << ", block " << i;
        }
    }
}

TEST (TransportSync, CountsDownToTheRestart)
{
    TransportSync transport;
    const Step stopped { 0.0, false, false };
    const Step playing { 0.0, true, false };
    // This stopped block uses up the restart that a fresh object has pending and makes 0.0 the
    // start position, so the loop below measures only the countdown.
    transport.advance (positionAt (0.0, stopped), blockLength, sampleRate);

    // Playing from 1.0 after a stop at 0: one quarter note to count down, so
    // the restart comes in the 44th block, the first that starts 512 samples
    // or less before it.
    for (int block = 0; block < 50; ++block)
    {
        // The position is worked out from the block number, not summed up, so rounding errors
        // don't build up over 50 blocks.
        const bool restarted = transport.advance (positionAt (1.0 + block * quartersPerBlock, playing), blockLength, sampleRate);
        // A quarter is 22050 samples. Block 42 starts at 21504, still 546 away; block 43 starts at
        // 22016, only 34 away, and restarts. The six blocks after it must not restart again.
        EXPECT_EQ (restarted, block == 43) << "block " << block;
    }

    EXPECT_LE (transport.samplesToRetrigger, 0.0);
    EXPECT_FALSE (transport.pendingRetrigger.load());
}

TEST (TransportSync, AStopForgetsTheLastPositionAndKeepsTheStartPosition)
{
    TransportSync transport;
    EXPECT_TRUE (isUnset (transport.syncStartPpq));
    EXPECT_TRUE (isUnset (transport.lastPpq));

    // Playback that begins at 5.5 without an earlier stop takes the next whole quarter, 6.0, as
    // its start position.
    transport.advance (positionAt (5.5, { 5.5, true, false }), blockLength, sampleRate);
    EXPECT_EQ (transport.syncStartPpq, 6.0) << "the next whole quarter note";
    EXPECT_EQ (transport.lastPpq, 5.5);
    EXPECT_DOUBLE_EQ (transport.expectedPpq, 5.5 + quartersPerBlock);
    EXPECT_FALSE (transport.wasStopped);

    // While stopped, the start position is the reported one without rounding, 7.25. The last
    // position is cleared, but currentPpq still follows the host.
    transport.advance (positionAt (7.25, { 7.25, false, false }), blockLength, sampleRate);
    EXPECT_EQ (transport.syncStartPpq, 7.25);
    EXPECT_TRUE (isUnset (transport.lastPpq));
    EXPECT_TRUE (transport.wasStopped);
    EXPECT_EQ (transport.currentPpq, 7.25);
}
