#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orrel
{
    /** The name a parameter-bound control takes from its parameter, as title
        and shown name: cut to 50 characters, more than any of its names has. */
    inline juce::String parameterNameOf (const juce::AudioProcessorParameter& parameter)
    {
        constexpr int maximumLength = 50;
        return parameter.getName (maximumLength);
    }
}
