/*
 * Decides block by block whether the synced LFO cycle restarts, from the host's position and two
 * atomic flags. A start of playback or a rate change sets both: needsResync waits for a playing
 * block to compute the countdown, and pendingRetrigger keeps advance() counting it down across
 * blocks. A jump of the position asks for a restart by itself.
 */
#include "TransportSync.h"

#include <cmath>

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;
}

void TransportSync::requestResync() noexcept
{
    needsResync.store (true, relaxed);
    pendingRetrigger.store (true, relaxed);
}

bool TransportSync::advance (const juce::AudioPlayHead::CurrentPositionInfo& position, int numSamples, double sampleRate) noexcept
{
    currentPpq = position.ppqPosition;
    const bool playing = position.isPlaying || position.isRecording;
    bool restart = false;

    if (playing)
    {
        if (wasStopped)
        {
            requestResync();
            wasStopped = false;
        }

        if (needsResync.exchange (false, relaxed))
        {
            if (isUnset (syncStartPpq))
                syncStartPpq = std::trunc (currentPpq) + 1.0;

            const double samplesPerQuarter = 60.0 / position.bpm * sampleRate;
            const double reference = position.isLooping ? position.ppqLoopStart : syncStartPpq;
            samplesToRetrigger = (currentPpq - reference) * samplesPerQuarter;

            if (samplesToRetrigger < -10000.0)
                samplesToRetrigger = 0.0;
        }
    }

    // A jump is the position going back, or landing more than half a quarter note
    // beyond where the previous block should have ended (whatever its length).
    if (! isUnset (lastPpq) && lastPpq > 0.0 && ! position.isLooping
        && (lastPpq > currentPpq || currentPpq - expectedPpq > 0.5))
        restart = true;

    // The jump test needs the previous block's values, so these are overwritten only after it. At
    // 120 bpm and 48 kHz, 480 samples from 4.0 give an expected end of 4.02: a next block at 4.6
    // is a jump, one at 4.5 is not.
    lastPpq = position.ppqPosition;
    expectedPpq = lastPpq + (double) numSamples * position.bpm / (60.0 * sampleRate);

    if (pendingRetrigger.load (relaxed))
    {
        // With 1000.5 samples left and blocks of 512, the first block leaves 488.5; the second
        // restarts and leaves -0.5.
        if (samplesToRetrigger - numSamples > 0.0)
        {
            samplesToRetrigger -= numSamples;
        }
        else
        {
            if (numSamples >= 1)
            {
                // Counting down one sample at a time ends at the first value <= 0.
                if (samplesToRetrigger > 0.0)
                    samplesToRetrigger -= std::ceil (samplesToRetrigger);

                restart = true;
            }

            pendingRetrigger.store (false, relaxed);
        }
    }

    if (! playing)
    {
        syncStartPpq = position.ppqPosition;
        // Unset, so that playback resuming elsewhere is not taken for a jump.
        lastPpq = unsetValue<double>;
        wasStopped = true;
    }

    return restart;
}
