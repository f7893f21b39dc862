#pragma once

#include <core/dsp/Unset.h>

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

/** What tempo sync keeps of the host's transport from block to block: the
    position that a synced LFO cycle counts from, where the last block was and
    where it should have ended, the countdown to the pending restart and the
    flags that start one.

    advance() belongs to the audio thread. requestResync() may run on any
    thread: it writes the two atomic flags, which the audio thread takes up at
    its next block.
*/
struct TransportSync
{
    /** One block of numSamples at the host's position: updates the fields and
        returns whether the synced LFOs restart from the block's first sample
        (after a stop, a jump of the song position or a change of rate). */
    bool advance (const juce::AudioPlayHead::CurrentPositionInfo& position, int numSamples, double sampleRate) noexcept;

    /** A rate changed: while playing the countdown starts again at the next
        block; while stopped the running one carries on. */
    void requestResync() noexcept;

    /** Where the synced cycles start, in quarter notes: the position of the
        last stopped block, or the next whole quarter note when there was none. */
    double syncStartPpq = unsetValue<double>;
    /** The position of the last playing block; unset while stopped. */
    double lastPpq = unsetValue<double>;
    /** Where the last playing block should have ended. */
    double expectedPpq = unsetValue<double>;
    /** Samples until the pending restart. */
    double samplesToRetrigger = 0.0;
    /** The position of the current block. */
    double currentPpq = 0.0;
    std::atomic<bool> needsResync { true }, pendingRetrigger { true };
    bool wasStopped = true;
};
