#pragma once

#include "HostOptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** One instance of a plug-in loaded from a VST3 bundle or a VST2 library,
    together with the formats that loaded it, which must outlive it.
*/
class HostedPlugin
{
public:
    HostedPlugin();

    /** Loads the plug-in for the given rate and block size; fails with the reason. */
    juce::Result load (const juce::File& file, double sampleRate, int blockSize);

    juce::AudioPluginInstance& getInstance() const noexcept { return *instance; }

    /** Sets each named parameter in turn; fails at the first name the plug-in lacks. */
    juce::Result applySettings (const std::vector<ParameterSetting>& settings);

    /** One line per parameter: index, name, value and value text, tab-separated.
        The value is written so that reading it back gives the same float. */
    juce::String describeParameters() const;

private:
    juce::AudioPluginFormatManager formats;
    std::unique_ptr<juce::AudioPluginInstance> instance;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HostedPlugin)
};
