#pragma once

/** The memory of one first-order all-pass stage. */
struct AllPassStage
{
    float previousOutput = 0.0f;
    float previousInput = 0.0f;

    /** One sample through the stage with coefficient k. The add-and-subtract of
        0.1 flushes states too small to matter to zero, keeping them out of the
        denormal range.
    */
    float process (float input, float k) noexcept
    {
        const float y = k * (input + previousOutput) - previousInput;
        previousInput = input;
        previousOutput = (y + 0.1f) - 0.1f;
        return previousOutput;
    }
};
