#pragma once

#include <cmath>

/** A linear smoother: it restarts only when its target changes and lands exactly
    on the target when the ramp ends. Owned and advanced by one thread.
*/
struct LinearRamp
{
    float current = 0.01f;
    float target = 0.01f;
    float step = 0.0f;
    int countdown = -1;
    int length = 441;

    void setTarget (float newTarget) noexcept
    {
        // Not-a-number on either side counts as a change.
        if (newTarget == target)
            return;

        target = newTarget;
        countdown = length;

        if (length > 0)
            step = (newTarget - current) / (float) length;
        else
            current = newTarget;
    }

    float getNextValue() noexcept
    {
        if (countdown <= 0)
            return target;

        --countdown;
        current = countdown > 0 ? current + step : target;
        return current;
    }

    void reset (int newLength) noexcept
    {
        length = newLength;
        current = target;
        countdown = -1;
    }

    bool isRamping() const noexcept { return countdown > 0; }
};
