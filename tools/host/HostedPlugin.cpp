/*
 * Finds, creates and drives one plug-in instance. Loading asks each registered format about the
 * file and creates the first plug-in found; the other methods, and getInstance, use that instance
 * and so need a successful load first. Settings are matched to parameters by name, and the
 * parameter table is built from the live values.
 */
#include "HostedPlugin.h"

#include <charconv>

namespace
{
    constexpr int maxNameLength = 1024;

    /** The shortest text that reads back as the same float. */
    juce::String toExactText (float value)
    {
        // to_chars writes no terminator, so the length comes from the end pointer. The shortest
        // text for 0.1f is "0.1", well within the array.
        char text[32];
        const auto end = std::to_chars (std::begin (text), std::end (text), value).ptr;
        return juce::String (text, (size_t) (end - text));
    }
}

HostedPlugin::HostedPlugin()
{
    // The manager takes ownership of the formats.
    formats.addFormat (new juce::VST3PluginFormat());
    formats.addFormat (new juce::VSTPluginFormat());
}

juce::Result HostedPlugin::load (const juce::File& file, double sampleRate, int blockSize)
{
    const auto path = file.getFullPathName();

    if (! file.exists())
        return juce::Result::fail ("there is no plug-in at " + path);

    juce::OwnedArray<juce::PluginDescription> found;

    for (auto* format : formats.getFormats())
        if (format->fileMightContainThisPluginType (path))
            format->findAllTypesForFile (found, path);

    if (found.isEmpty())
        return juce::Result::fail (path + " is not a VST3 bundle or VST2 library that loads");

    // A file may describe several plug-ins; the first is used.
    juce::String error;
    instance = formats.createPluginInstance (*found.getFirst(), sampleRate, blockSize, error);

    if (instance == nullptr)
        return juce::Result::fail ("cannot create the plug-in in " + path + ": " + error);

    return juce::Result::ok();
}

juce::Result HostedPlugin::applySettings (const std::vector<ParameterSetting>& settings)
{
    const auto& parameters = instance->getParameters();

    for (const auto& setting : settings)
    {
        // If several parameters share a name, the first is set. Settings applied before an unknown
        // name stay in force.
        auto* const* match = std::find_if (parameters.begin(), parameters.end(), [&] (auto* parameter) { return parameter->getName (maxNameLength) == setting.name; });

        if (match == parameters.end())
            return juce::Result::fail ("the plug-in has no parameter \"" + setting.name + "\"");

        (*match)->setValueNotifyingHost (setting.value);
    }

    return juce::Result::ok();
}

juce::String HostedPlugin::describeParameters() const
{
    juce::String table;

    for (auto* parameter : instance->getParameters())
        table << parameter->getParameterIndex() << '\t'
              << parameter->getName (maxNameLength) << '\t'
              << toExactText (parameter->getValue()) << '\t'
              << parameter->getCurrentValueAsText() << '\n';

    return table;
}
