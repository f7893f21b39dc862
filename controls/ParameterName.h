#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orrel
{
    /** How long a parameter's name may be wherever it is shown or stored: more
        than a parameter's name needs. */
    inline constexpr int parameterNameLength = 50;

    /** The name a parameter-bound control takes from its parameter, as title
        and shown name, and the name a lock list and a state document know the
        parameter by. */
    inline juce::String parameterNameOf (const juce::AudioProcessorParameter& parameter)
    {
        return parameter.getName (parameterNameLength);
    }
}
