/*
 * Runs two independent all-pass chains, each swept by its own LFO and fed back through a
 * saturator. Setters store atomics or pass changes on to the LFOs; process() copies them into a
 * ChannelState per channel, works on those copies for the whole block and writes the ramps and
 * last outputs back at the end. A setter call during a block therefore takes effect at the next
 * one. The free rate and the tempo share one LFO, so applying either makes the engine forget the
 * other.
 */
#include "PhaserEngine.h"

#include "SoftClip.h"

#include <cmath>

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;

    // Not-a-number is unequal even to itself, so a value marked unset differs from whatever is
    // given next.
    bool differs (float a, float b) noexcept { return ! (a == b); }
}

void PhaserEngine::setRate (int channel, float hz) noexcept
{
    forChannels (channel,
                 [&] (int c) {
                     if (differs (hz, rateHz[c].load (relaxed)))
                     {
                         rateHz[c].store (hz, relaxed);
                         // Without this, returning to the same tempo and multiplier would look
                         // like no change and leave the LFO at the free rate.
                         forgetTempoSync (c);
                         lfo[c].setRate (hz);
                     }
                 });
}

void PhaserEngine::setTempoSync (int channel, float bpm, float multiplier) noexcept
{
    forChannels (channel,
                 [&] (int c) {
                     if (differs (bpm, syncBpm[c].load (relaxed)) || differs (multiplier, syncMultiplier[c].load (relaxed)))
                     {
                         syncBpm[c].store (bpm, relaxed);
                         syncMultiplier[c].store (multiplier, relaxed);
                         // The tempo now decides the rate, so the next free rate must apply even
                         // when it equals the last one given.
                         rateHz[c].store (unsetValue<float>, relaxed);
                         lfo[c].setTempoSync (bpm, multiplier);
                     }
                 });
}

void PhaserEngine::forgetRate (int channel) noexcept
{
    forChannels (channel, [&] (int c) { rateHz[c].store (unsetValue<float>, relaxed); });
}

void PhaserEngine::forgetTempoSync (int channel) noexcept
{
    syncBpm[channel].store (unsetValue<float>, relaxed);
    syncMultiplier[channel].store (unsetValue<float>, relaxed);
}

void PhaserEngine::setPhase (int channel, float phaseValue) noexcept
{
    forChannels (channel,
                 [&] (int c) {
                     // The LFO restarts its cycle whenever it takes a new phase, so a repeated
                     // value must not count as a change.
                     if (differs (phaseValue, phase[c].load (relaxed)))
                     {
                         phase[c].store (phaseValue, relaxed);
                         lfo[c].setPhaseOffset (phaseValue);
                     }
                 });
}

void PhaserEngine::setShape (int channel, int code) noexcept
{
    forChannels (channel,
                 [&] (int c) {
                     if (differs ((float) code, shape[c].load (relaxed)))
                         shape[c].store ((float) code, relaxed);
                 });
}

void PhaserEngine::setStages (int channel, int numStages) noexcept
{
    // Keeps the chain loops inside the channel's 32 slots: 0 becomes 1 and 40 becomes 32.
    const int n = juce::jlimit (1, maxStages, numStages);

    forChannels (channel,
                 [&] (int c) {
                     if (n != stages[c].load (relaxed))
                         stages[c].store (n, relaxed);
                 });
}

void PhaserEngine::setFeedback (int channel, float amount) noexcept
{
    forChannels (channel, [&] (int c) { feedbackRamp[c].requestTarget (amount); });
}

void PhaserEngine::setDepth (int channel, float depth) noexcept
{
    forChannels (channel, [&] (int c) { depthRamp[c].requestTarget (depth); });
}

void PhaserEngine::setInvert (int channel, bool shouldInvert) noexcept
{
    if (channel != 0 && channel != 1)
        return;

    if (shouldInvert != invert[channel].load (relaxed))
        invert[channel].store (shouldInvert, relaxed);
}

void PhaserEngine::resetLfoPhase (int channel) noexcept
{
    forChannels (channel, [&] (int c) { lfo[c].resetPhase(); });

    for (int c = 0; c < numChannels; ++c)
        forgetTempoSync (c);
}

void PhaserEngine::clearChannel (int channel) noexcept
{
    // Channel 0 owns slots 0 to 31 and channel 1 slots 32 to 63. Stages beyond the current count
    // are cleared too, so raising the count later does not bring back memory from before the
    // clear.
    for (int j = 0; j < maxStages; ++j)
        stageChain[channel * maxStages + j] = {};

    lastOut[channel] = 0.0f;
}

void PhaserEngine::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;

    for (int c = 0; c < numChannels; ++c)
    {
        clearChannel (c);
        // At 44.1 kHz the feedback and depth ramps last 441 samples and the LFO ramp 396. Each
        // reset also drops a glide in progress and settles on its target.
        feedbackRamp[c].reset ((int) std::floor (newSampleRate * 0.01));
        lfoRamp[c].reset ((int) std::floor (newSampleRate * 0.009));
        depthRamp[c].reset ((int) std::floor (newSampleRate * 0.01));
        lfo[c].setSampleRate (newSampleRate);
    }
}

/** What one channel needs during a block, held in locals so that the per-sample
    loop does not reload it after every write to the audio buffer. */
struct PhaserEngine::ChannelState
{
    /** One sample's sweep coefficients (F for the even stages, H for the odd
        ones) and feedback amount. */
    struct Coefficients
    {
        float even, odd, feedback;
    };

    // The LFO and the stage memories are used in place, while the ramps and the last output are
    // copies that writeBack() must return. Stage count, shape and inversion are read once, so they
    // cannot change between two samples of a block.
    ChannelState (PhaserEngine& engine, int c) noexcept
        : lfo (engine.lfo[c])
        , stages (engine.stageChain + c * maxStages)
        , numStages (engine.getStages (c))
        , code (engine.getShape (c))
        , inverted (engine.getInvert (c))
        , sampleRate (engine.sampleRate)
        , lfoRamp (engine.lfoRamp[c])
        , depthRamp (engine.depthRamp[c].startBlock())
        , feedbackRamp (engine.feedbackRamp[c].startBlock())
        , lastOut (engine.lastOut[c])
    {
        // Must come before the first tick, which relies on the increment and phase taken over
        // here.
        lfo.startBlock();
    }

    void writeBack (PhaserEngine& engine, int c) const noexcept
    {
        engine.lfoRamp[c] = lfoRamp;
        engine.depthRamp[c].endBlock (depthRamp);
        engine.feedbackRamp[c].endBlock (feedbackRamp);
        engine.lastOut[c] = lastOut;
    }

    /** Ticks the LFO and the ramps once and sweeps the coefficients. */
    Coefficients nextCoefficients() noexcept
    {
        // The target usually moves on every sample, which restarts the ramp each time. It then
        // covers 1/length of the remaining distance per sample, so the sweep trails the LFO with a
        // smooth lag instead of following straight lines.
        lfoRamp.setTarget (lfo.tick (code));
        const float b = lfoRamp.getNextValue();

        const float w = (float) ((double) (b * sweepSpanHz + sweepLowHz) / sampleRate);
        // At 44.1 kHz and depth 1 the coefficient falls from about 0.996 at b = 0 to 0.42 at b =
        // 1. Depth scales it; at 0 the sweep vanishes and a stage merely delays its input by one
        // sample and flips the sign.
        const float f = (float) ((1.0 - (double) w) / (1.0 + (double) w)) * depthRamp.getNextValue();
        float h = f;

        if (inverted)
        {
            const float w2 = (float) ((double) (invertedSweepHighHz - b * invertedSweepSpanHz) / sampleRate);
            // Reads the depth value just produced instead of asking for the next one, which would
            // advance the ramp twice per sample.
            h = (float) ((1.0 - (double) w2) / (1.0 + (double) w2) * (double) depthRamp.current);
        }

        return { f, h, feedbackRamp.getNextValue() };
    }

    static float coefficientFor (int stage, const Coefficients& k) noexcept { return (stage & 1) != 0 ? k.odd : k.even; }

    float runStages (float s, const Coefficients& k, int from, int to) noexcept
    {
        for (int j = from; j < to; ++j)
            s = stages[j].process (s, coefficientFor (j, k));

        return s;
    }

    float finishSample (float s) noexcept
    {
        // The clipped value is what feeds back, so however high the feedback, the loop returns at
        // most that amount times 1.
        lastOut = softClip (s);
        return lastOut;
    }

    WavetableLfo& lfo;
    AllPassStage* stages;
    const int numStages, code;
    const bool inverted;
    const double sampleRate;
    LinearRamp lfoRamp, depthRamp, feedbackRamp;
    float lastOut;
};

void PhaserEngine::process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    ChannelState left (*this, 0), right (*this, 1);
    auto* l = buffer.getWritePointer (0);
    auto* r = buffer.getWritePointer (1);

    // The two channels are independent; running their chains side by side lets
    // the processor overlap two serial feedback paths.
    const int shared = juce::jmin (left.numStages, right.numStages);
    ChannelState::Coefficients nextL {}, nextR {};

    // The first sample's coefficients are made before the loop. An empty block must not tick the
    // LFO or the ramps.
    if (numSamples > 0)
    {
        nextL = left.nextCoefficients();
        nextR = right.nextCoefficients();
    }

    for (int i = 0; i < numSamples; ++i)
    {
        const auto kl = nextL, kr = nextR;

        // The coefficients do not depend on the audio: working out the next
        // sample's before this sample's chains lets them run in the chains' shadow.
        if (i + 1 < numSamples)
        {
            nextL = left.nextCoefficients();
            nextR = right.nextCoefficients();
        }

        // lastOut still holds the previous sample's output here, which gives the feedback path its
        // delay of one sample.
        float sl = l[i] + kl.feedback * left.lastOut;
        float sr = r[i] + kr.feedback * right.lastOut;

        for (int j = 0; j < shared; ++j)
        {
            sl = left.stages[j].process (sl, ChannelState::coefficientFor (j, kl));
            sr = right.stages[j].process (sr, ChannelState::coefficientFor (j, kr));
        }

        // Finishes the longer chain alone: with 4 stages left and 12 right, the loop above runs
        // stages 0 to 3 of both, then the right runs 4 to 11 and the left passes through
        // unchanged.
        l[i] = left.finishSample (left.runStages (sl, kl, shared, left.numStages));
        r[i] = right.finishSample (right.runStages (sr, kr, shared, right.numStages));
    }

    // Must precede the check below, which reads the engine's lastOut. Checking the final sample
    // covers the whole block, because not-a-number survives the feedback multiplication even when
    // the amount is 0.
    left.writeBack (*this, 0);
    right.writeBack (*this, 1);

    // A non-finite input sample would otherwise leave the chain's memory poisoned
    // for good; start the channel afresh instead.
    for (int c = 0; c < numChannels; ++c)
        if (! std::isfinite (lastOut[c]))
            clearChannel (c);
}
