/*
 * Computes one phaser channel a sample at a time for comparison with the engine, and supplies an
 * impulse buffer as input. The constructor fixes the LFO table and ramp lengths for a sample rate;
 * the test then sets stages, inverted and increment and calls settle() before the first process().
 * In process() the LFO value is smoothed, turned into all-pass coefficients, and applied to the
 * input plus the last output. Tests compare for equality, so the casts and the order of operations
 * are part of the result.
 */
#pragma once

#include <core/dsp/LinearRamp.h>
#include <core/dsp/PhaserEngine.h>

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cmath>

namespace testing_support
{
    /** A straightforward per-sample phaser channel, written from the algorithm
        rather than from the engine's code: the LFO's one-cycle table for the
        chosen shape with its 100 Hz smoother, the 9 ms restarting ramp, the
        coefficient sweep, the depth and feedback ramps, the all-pass chain and
        the saturator. The engine's tests compare it with the engine sample by
        sample. */
    struct ReferenceChannel
    {
        // smoothA is the factor of a one-pole low-pass, exp(-2 pi * 100 / rate), about 0.986 at
        // 44100 Hz. There the LFO ramp has 396 steps, 396.9 rounded down.
        ReferenceChannel (double rate, int shapeCode)
            : sampleRate (rate)
            , lfoRampLength ((int) std::floor (rate * 0.009))
            , smoothA (std::exp (100.0 / rate * -6.283185307179586))
            , falling (shapeCode == 7)
        {
            for (int k = 0; k < 1024; ++k)
            {
                // Starts at 0, reaches 1 at point 256, crosses 0 at 512 and reaches -1 at 768.
                const float triangle = k < 256   ? (float) k / 256.0f
                                       : k < 512 ? (float) (512 - k) / 256.0f
                                       : k < 768 ? -(float) (k - 512) / 256.0f
                                                 : -(float) (1024 - k) / 256.0f;

                switch (shapeCode)
                {
                    case 1:
                        table[(size_t) k] = triangle;
                        break;
                    // Both ramp codes store the rising ramp; lfoTick() flips the sign for 7.
                    case 2:
                    case 7:
                        table[(size_t) k] = (float) k / 1023.0f * 2.0f - 1.0f;
                        break;
                    case 3:
                        table[(size_t) k] = k < 512 ? 1.0f : -1.0f;
                        break;
                    default:
                        table[(size_t) k] = (float) std::sin (k / 1024.0 * 8.0 * std::atan (1.0));
                        break;
                }
            }

            // The right neighbour of point 1023 when interpolating, so index i + 1 stays inside
            // the array. For a ramp the last interval therefore runs from 1 toward 0.
            table[1024] = shapeCode == 0 ? (float) std::sin (8.0 * std::atan (1.0)) : 0.0f;

            for (auto* ramp : { &depthRamp, &feedbackRamp })
                ramp->reset ((int) std::floor (rate * 0.01));
        }

        // Target and current value are made equal so that the first samples don't ramp.
        void settle (float depth, float feedback)
        {
            depthRamp.target = depthRamp.current = depth;
            feedbackRamp.target = feedbackRamp.current = feedback;
        }

        float lfoTick()
        {
            // Wrapping comes before the read, so phase may stand at 1024 or above between calls.
            // One subtraction is enough as long as increment is no more than 1024.
            if (phase >= 1024.0f)
                phase -= 1024.0f;

            const int i = (int) phase;
            const float frac = phase - (float) i;
            phase += increment;
            // A phase of 2.25 gives 0.75 * table[2] + 0.25 * table[3].
            float value = (1.0f - frac) * table[(size_t) i] + frac * table[(size_t) i + 1];

            if (falling)
                value = -value;

            // The state is kept in double; the return value then moves from -1..1 to 0..1.
            smoothState = (double) value * (1.0 - smoothA) + smoothA * smoothState;
            return ((float) smoothState + 1.0f) * 0.5f;
        }

        float process (float input)
        {
            const float a = lfoTick();

            // The LFO ramp restarts toward each new LFO value.
            if (a != lfoTarget)
            {
                lfoTarget = a;
                lfoCountdown = lfoRampLength;
                lfoStep = (a - lfoCurrent) / (float) lfoRampLength;
            }

            if (lfoCountdown > 0)
            {
                --lfoCountdown;
                lfoCurrent = lfoCountdown > 0 ? lfoCurrent + lfoStep : lfoTarget;
            }

            const float b = lfoCountdown > 0 ? lfoCurrent : lfoTarget;
            const float w = (float) ((double) (b * PhaserEngine::sweepSpanHz + PhaserEngine::sweepLowHz) / sampleRate);
            // The depth ramp moves on here, once per sample.
            const float f = (float) ((1.0 - w) / (1.0 + w)) * depthRamp.getNextValue();
            float h = f;

            if (inverted)
            {
                const float w2 = (float) ((double) (PhaserEngine::invertedSweepHighHz - b * PhaserEngine::invertedSweepSpanHz) / sampleRate);
                // Reads current, because a second getNextValue() would advance the ramp twice in
                // one sample. This sweep falls as b rises, opposite to the one above.
                h = (float) ((1.0 - w2) / (1.0 + w2) * (double) depthRamp.current);
            }

            // lastOut is the previous sample's output after the saturator, so the feedback path
            // has one sample of delay.
            float s = input + feedbackRamp.getNextValue() * lastOut;

            // With inverted set, stages 1, 3, 5 and so on use the opposite sweep. Stages beyond
            // the count are not touched and keep their memories for when the count grows.
            for (int j = 0; j < stages; ++j)
            {
                const float k = (j % 2 == 1) ? h : f;
                const float y = k * (s + previousOutput[(size_t) j]) - previousInput[(size_t) j];
                previousInput[(size_t) j] = s;
                // Adding and subtracting 0.1 turns tiny remainders such as 1e-20 into exactly 0,
                // so decaying tails don't end in slow denormal numbers. It also rounds ordinary
                // values, so it can't be left out of the comparison.
                previousOutput[(size_t) j] = (y + 0.1f) - 0.1f;
                s = previousOutput[(size_t) j];
            }

            const double x = s;
            const double y = x * (x * x * (0.215166815390934 * (x * x) * std::abs (x) + 1.05622909486427) + std::abs (x) + 1.0);
            // The divisor is always larger than the size of y, so finite input gives output
            // between -1 and 1.
            lastOut = (float) (y / (std::abs (y) + 1.02718982441289));
            return lastOut;
        }

        double sampleRate;
        int lfoRampLength;
        double smoothA, smoothState = 0.0;
        bool falling;
        std::array<float, 1025> table {};
        // The default is 1 Hz at 44100 Hz; for another rate the test sets increment itself.
        float phase = 0.0f, increment = 1.0f / 44100.0f * 1024.0f;
        float lfoCurrent = 0.01f, lfoTarget = 0.01f, lfoStep = 0.0f;
        int lfoCountdown = 0;
        LinearRamp depthRamp, feedbackRamp;
        float lastOut = 0.0f;
        bool inverted = false;
        int stages = 16;
        // 32 entries, so stages must not exceed 32.
        std::array<float, 32> previousOutput {}, previousInput {};
    };

    /** A stereo buffer of numSamples with a unit impulse at the start of both channels. */
    inline juce::AudioBuffer<float> impulse (int numSamples)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        // A new AudioBuffer's samples are not initialised, so they are cleared first.
        buffer.clear();
        buffer.setSample (0, 0, 1.0f);
        buffer.setSample (1, 0, 1.0f);
        return buffer;
    }
}
