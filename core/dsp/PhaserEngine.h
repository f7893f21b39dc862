#pragma once

#include "AllPassStage.h"
#include "LinearRamp.h"
#include "ParameterRamp.h"
#include "Unset.h"
#include "WavetableLfo.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

/** One complete stereo phaser: per channel a chain of 1 to 32 first-order
    all-pass stages swept by the channel's LFO, feedback from the chain's output
    to its input, and a soft saturator at the end.

    Setters take a channel selector (0, 1, or 2 for both) and act only when the
    new value differs from the stored one; any thread may call them. process()
    runs on the audio thread and picks up what the setters changed at the start
    of each block.
*/
class PhaserEngine
{
public:
    static constexpr int numChannels = 2;
    static constexpr int maxStages = 32;
    static constexpr int bothChannels = 2;

    /** The sweep's nominal frequency runs from 80 Hz to 18 kHz as the LFO runs
        from 0 to 1; the inverted sweep of the odd stages from 15 kHz down to
        120 Hz. */
    static constexpr float sweepLowHz = 80.0f;
    static constexpr float sweepHighHz = 18000.0f;
    static constexpr float sweepSpanHz = sweepHighHz - sweepLowHz;
    static constexpr float invertedSweepHighHz = 15000.0f;
    static constexpr float invertedSweepLowHz = 120.0f;
    static constexpr float invertedSweepSpanHz = invertedSweepHighHz - invertedSweepLowHz;

    PhaserEngine() = default;

    void setRate (int channel, float hz) noexcept;

    /** Forgets the free-running rate last given, so that the next setRate
        reaches the LFO even with the same rate. */
    void forgetRate (int channel) noexcept;
    void setTempoSync (int channel, float bpm, float multiplier) noexcept;
    void setPhase (int channel, float phaseValue) noexcept;
    void setShape (int channel, int code) noexcept;
    void setStages (int channel, int numStages) noexcept;
    void setFeedback (int channel, float amount) noexcept;
    void setDepth (int channel, float depth) noexcept;
    void setInvert (int channel, bool shouldInvert) noexcept;
    void resetLfoPhase (int channel) noexcept;

    /** Clears the stage memories and settles the ramps for a new sample rate;
        the LFO phases carry on. Never concurrent with process(). */
    void prepare (double newSampleRate);

    /** Processes channels 0 and 1 of the buffer in place, fully wet. */
    void process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    int getStages (int channel) const noexcept { return stages[channel].load (std::memory_order_relaxed); }
    bool getInvert (int channel) const noexcept { return invert[channel].load (std::memory_order_relaxed); }
    int getShape (int channel) const noexcept { return (int) shape[channel].load (std::memory_order_relaxed); }
    float getFeedbackTarget (int channel) const noexcept { return feedbackRamp[channel].getRequestedTarget(); }
    float getDepthTarget (int channel) const noexcept { return depthRamp[channel].getRequestedTarget(); }
    const WavetableLfo& getLfo (int channel) const noexcept { return lfo[channel]; }

private:
    struct ChannelState;

    template <typename Action>
    static void forChannels (int selector, Action&& action)
    {
        if (selector == 0 || selector == bothChannels)
            action (0);

        if (selector == 1 || selector == bothChannels)
            action (1);
    }

    void forgetTempoSync (int channel) noexcept;
    void clearChannel (int channel) noexcept;

    std::atomic<int> stages[numChannels] { { 16 }, { 16 } };
    std::atomic<float> phase[numChannels] { { 0.0f }, { 0.0f } };
    std::atomic<float> shape[numChannels] { { 0.0f }, { 0.0f } };
    std::atomic<float> rateHz[numChannels] { { unsetValue<float> }, { unsetValue<float> } };
    std::atomic<bool> invert[numChannels] { { false }, { false } };
    std::atomic<float> syncBpm[numChannels] { { unsetValue<float> }, { unsetValue<float> } };
    std::atomic<float> syncMultiplier[numChannels] { { unsetValue<float> }, { unsetValue<float> } };
    ParameterRamp feedbackRamp[numChannels];
    LinearRamp lfoRamp[numChannels];
    ParameterRamp depthRamp[numChannels];
    float lastOut[numChannels] {};
    WavetableLfo lfo[numChannels];
    AllPassStage stageChain[numChannels * maxStages];
    double sampleRate = 44100.0;

    JUCE_DECLARE_NON_COPYABLE (PhaserEngine)
};
