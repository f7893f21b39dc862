#pragma once

#include "LinearRamp.h"
#include "Unset.h"

#include <juce_core/juce_core.h>

#include <atomic>

/** The low-frequency oscillator of one phaser channel: one of five one-cycle
    tables read with linear interpolation, smoothed by a 100 Hz one-pole low-pass
    and mapped from -1..1 to 0..1.

    tick() and startBlock() belong to the audio thread. The rate, tempo and phase
    setters may run on any thread: they write single atomic values, and a phase
    restart they ask for is carried out at the next startBlock().
*/
class WavetableLfo
{
public:
    enum ShapeCode
    {
        sineCode = 0,
        triangleCode = 1,
        rampCode = 2,
        squareCode = 3,
        randomCode = 4,
        fallingRampCode = 7
    };

    static constexpr int tableSize = 1024;
    static constexpr float minimumRate = 0.01f;

    WavetableLfo();

    void setSampleRate (double newSampleRate);
    void setRate (float hz) noexcept;
    void setTempoSync (float bpm, float multiplier) noexcept;
    void setPhaseOffset (float phaseValue) noexcept;
    void resetPhase() noexcept;

    float getRate() const noexcept { return rate.load (std::memory_order_relaxed); }
    int getPhaseOffset() const noexcept { return phaseOffset.load (std::memory_order_relaxed); }

    /** Audio thread, before the block's ticks: takes over the latest increment and
        any pending phase restart. */
    void startBlock() noexcept;

    /** Audio thread: one output sample in 0..1. */
    float tick (int code) noexcept;

    float getPhase() const noexcept { return phase; }

private:
    enum Table
    {
        sineTable,
        triangleTable,
        rampTable,
        squareTable,
        randomTable,
        numTables
    };

    void applyRate (float hz) noexcept;
    /** Table steps per sample at a rate, always a finite number. */
    float incrementFor (float hz) const noexcept;
    float drawRandomValue() noexcept;
    void fillRandomTable() noexcept;

    float phase = 0.0f;
    float blockIncrement;
    int blockPhaseOffset = 0;
    float blockPhaseValue = 0.0f;
    std::atomic<float> increment;
    std::atomic<float> rate { 1.0f };
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<int> phaseOffset { 0 };
    std::atomic<float> phaseValue { 0.0f };
    std::atomic<bool> restartPending { false };
    double smoothA, smoothB;
    double smoothState = 0.0;
    LinearRamp crossfade;
    float tables[numTables][tableSize + 1];
    std::atomic<float> syncBpm { unsetValue<float> };
    std::atomic<float> syncMultiplier { unsetValue<float> };
    juce::Random random;

    JUCE_DECLARE_NON_COPYABLE (WavetableLfo)
};
