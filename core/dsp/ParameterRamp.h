#pragma once

#include "LinearRamp.h"

#include <atomic>

/** A LinearRamp whose target any thread may set while the audio thread owns the
    ramp itself: the requested target is picked up at the start of each block, so
    a change made between blocks acts exactly as if it had been set directly.
*/
class ParameterRamp
{
public:
    void requestTarget (float newTarget) noexcept { requested.store (newTarget, std::memory_order_relaxed); }
    float getRequestedTarget() const noexcept { return requested.load (std::memory_order_relaxed); }

    /** Audio thread: hands the latest requested target to the ramp and returns a
        copy to advance through the block; endBlock() keeps where it got to. */
    LinearRamp startBlock() noexcept
    {
        ramp.setTarget (getRequestedTarget());
        return ramp;
    }

    void endBlock (const LinearRamp& advanced) noexcept { ramp = advanced; }

    /** Not concurrent with the audio thread: a new length, settled on the latest target. */
    void reset (int newLength) noexcept
    {
        startBlock();
        ramp.reset (newLength);
    }

    const LinearRamp& getRamp() const noexcept { return ramp; }

private:
    std::atomic<float> requested { 0.01f };
    LinearRamp ramp;
};
