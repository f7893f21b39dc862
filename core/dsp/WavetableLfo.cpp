#include "WavetableLfo.h"

#include <cmath>
#include <limits>

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;
}

WavetableLfo::WavetableLfo()
    // Until a sample rate is given, the smoother barely smooths (its cutoff is
    // 0.45 times the sample rate); setSampleRate() sets it to 100 Hz.
    : smoothA (std::exp (-2.827433388230814))
    , smoothB (1.0 - smoothA)
    , random (juce::Time::currentTimeMillis())
{
    const double twoPi = 8.0 * std::atan (1.0);

    for (int k = 0; k <= tableSize; ++k)
        tables[sineTable][k] = (float) std::sin ((double) k / (double) tableSize * twoPi);

    for (int k = 0; k < 256; ++k)
    {
        tables[triangleTable][k] = (float) k / 256.0f;
        tables[triangleTable][256 + k] = (float) (256 - k) / 256.0f;
        tables[triangleTable][512 + k] = (float) -k / 256.0f;
        tables[triangleTable][768 + k] = -(float) (256 - k) / 256.0f;
    }

    for (int k = 0; k < tableSize; ++k)
    {
        tables[rampTable][k] = (float) k / 1023.0f * 2.0f - 1.0f;
        tables[squareTable][k] = k < tableSize / 2 ? 1.0f : -1.0f;
    }

    // The guard entries: the last step of these shapes interpolates toward 0.
    tables[triangleTable][tableSize] = 0.0f;
    tables[rampTable][tableSize] = 0.0f;
    tables[squareTable][tableSize] = 0.0f;

    fillRandomTable();

    increment.store (1.0f / 44100.0f * (float) tableSize, relaxed);
    blockIncrement = increment.load (relaxed);
    crossfade.setTarget (1.0f);
}

void WavetableLfo::setSampleRate (double newSampleRate)
{
    sampleRate.store (newSampleRate, relaxed);
    increment.store (incrementFor (getRate()), relaxed);
    blockIncrement = increment.load (relaxed);
    crossfade.reset ((int) std::floor (newSampleRate * 0.01));
    smoothA = std::exp (100.0 / newSampleRate * -6.283185307179586);
    smoothB = 1.0 - smoothA;
}

void WavetableLfo::setRate (float hz) noexcept
{
    // A free-running rate replaces whatever tempo was applied, so the same tempo
    // and multiplier must apply again when sync comes back.
    syncBpm.store (unsetValue<float>, relaxed);
    applyRate (hz);
}

void WavetableLfo::applyRate (float hz) noexcept
{
    if (hz == getRate())
        return;

    // Below the floor, and anything that is not a finite number, runs at 0.01 Hz.
    const float newRate = (std::isfinite (hz) && hz > minimumRate) ? hz : minimumRate;
    rate.store (newRate, relaxed);
    increment.store (incrementFor (newRate), relaxed);
}

float WavetableLfo::incrementFor (float hz) const noexcept
{
    // An infinite step would make the phase infinite and then not a number,
    // which indexes the tables out of range; the largest finite step keeps the
    // phase finite, and its reduction below the table length keeps the index in range.
    const float steps = hz / (float) sampleRate.load (relaxed) * (float) tableSize;

    if (std::isfinite (steps))
        return steps;

    return steps > 0.0f ? std::numeric_limits<float>::max() : 0.0f;
}

void WavetableLfo::setTempoSync (float bpm, float multiplier) noexcept
{
    if (bpm == syncBpm.load (relaxed) && multiplier == syncMultiplier.load (relaxed))
        return;

    syncBpm.store (bpm, relaxed);
    syncMultiplier.store (multiplier, relaxed);
    applyRate (bpm / 240.0f * multiplier);
}

void WavetableLfo::setPhaseOffset (float newPhaseValue) noexcept
{
    if (newPhaseValue == phaseValue.load (relaxed))
        return;

    phaseValue.store (newPhaseValue, relaxed);
    const float clamped = newPhaseValue >= 0.0f ? juce::jmin (newPhaseValue, 1.0f) : 0.0f;
    phaseOffset.store ((int) (clamped * 255.0f), relaxed);
    resetPhase();
}

void WavetableLfo::resetPhase() noexcept
{
    // Released after the offset, so a block that sees the request sees the offset too.
    restartPending.store (true, std::memory_order_release);
}

void WavetableLfo::startBlock() noexcept
{
    blockIncrement = increment.load (relaxed);

    const bool restart = restartPending.load (relaxed) && restartPending.exchange (false, std::memory_order_acquire);
    blockPhaseOffset = getPhaseOffset();
    blockPhaseValue = phaseValue.load (relaxed);

    if (restart)
        phase = (float) blockPhaseOffset;
}

float WavetableLfo::drawRandomValue() noexcept
{
    return juce::jmin (random.nextFloat(), 0.9999999f) * 2.0f - 1.0f;
}

void WavetableLfo::fillRandomTable() noexcept
{
    const float first = drawRandomValue();
    const float second = drawRandomValue();
    auto* table = tables[randomTable];

    for (int k = 0; k < tableSize; ++k)
        table[k] = k < tableSize / 2 ? first : second;

    table[tableSize] = second;
}

float WavetableLfo::tick (int code) noexcept
{
    if (phase >= (float) tableSize)
    {
        phase = std::fmod (phase, (float) tableSize);

        if (code == randomCode)
            fillRandomTable();
    }

    const int i = (int) phase;
    const float frac = phase - (float) i;
    phase += blockIncrement;

    float value, start;

    if (code == randomCode)
    {
        value = tables[randomTable][i] * crossfade.getNextValue();
        start = (1.0f - crossfade.current) * blockPhaseValue;
    }
    else
    {
        const bool falling = code == fallingRampCode;
        const auto* table = tables[code == triangleCode          ? triangleTable
                                   : code == rampCode || falling ? rampTable
                                   : code == squareCode          ? squareTable
                                                                 : sineTable];
        const float lerp = (1.0f - frac) * table[i] + frac * table[i + 1];
        value = falling ? -lerp : lerp;
        start = falling ? -table[blockPhaseOffset] : table[blockPhaseOffset];
    }

    const double smoothed = (double) value * smoothB + smoothA * smoothState;
    smoothState = smoothed;

    const float mix = crossfade.getNextValue();
    return (start + 1.0f) * 0.5f * (1.0f - crossfade.current) + ((float) smoothed + 1.0f) * 0.5f * mix;
}
