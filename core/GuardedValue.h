#pragma once

#include <juce_core/juce_core.h>

/** A value that the message thread and a host's state thread share, copied in and
    out under a small lock of its own. Never touched by the audio thread. */
template <typename Type>
class GuardedValue
{
public:
    GuardedValue() = default;
    explicit GuardedValue (Type initial)
        : value (std::move (initial))
    {
    }

    Type get() const
    {
        const juce::SpinLock::ScopedLockType lock (mutex);
        return value;
    }

    void set (Type newValue)
    {
        const juce::SpinLock::ScopedLockType lock (mutex);
        std::swap (value, newValue);
    }

private:
    mutable juce::SpinLock mutex;
    Type value {};
};
