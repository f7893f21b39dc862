/*
 * Three commands that each load a plug-in into a fresh HostedPlugin, act on its parameters or
 * state, and print the resulting parameter description to standard output. A step that fails ends
 * the command early with a failed Result, so the description is printed only once everything
 * before it has succeeded.
 */
#include "HostCommands.h"
#include "HostedPlugin.h"

#include <iostream>

namespace host_commands
{
    juce::Result listParameters (const HostOptions& options)
    {
        HostedPlugin plugin;

        if (const auto result = plugin.load (options.plugin, options.sampleRate, options.blockSize); result.failed())
            return result;

        std::cout << plugin.describeParameters() << std::flush;
        return juce::Result::ok();
    }

    juce::Result saveState (const HostOptions& options)
    {
        HostedPlugin plugin;

        if (const auto result = plugin.load (options.plugin, options.sampleRate, options.blockSize); result.failed())
            return result;

        // Settings go in before the state is taken, so the saved block reflects them.
        if (const auto result = plugin.applySettings (options.settings); result.failed())
            return result;

        juce::MemoryBlock state;
        plugin.getInstance().getStateInformation (state);

        if (! options.stateFile.replaceWithData (state.getData(), state.getSize()))
            return juce::Result::fail ("cannot write " + options.stateFile.getFullPathName());

        std::cout << plugin.describeParameters() << std::flush;
        return juce::Result::ok();
    }

    juce::Result restoreState (const HostOptions& options)
    {
        juce::MemoryBlock state;

        // Reading comes before loading, so a missing or unreadable file fails without starting the
        // plug-in.
        if (! options.stateFile.existsAsFile() || ! options.stateFile.loadFileAsData (state))
            return juce::Result::fail ("cannot read " + options.stateFile.getFullPathName());

        HostedPlugin plugin;

        if (const auto result = plugin.load (options.plugin, options.sampleRate, options.blockSize); result.failed())
            return result;

        // This call returns no result; the description printed next shows what the parameters
        // became.
        plugin.getInstance().setStateInformation (state.getData(), (int) state.getSize());
        std::cout << plugin.describeParameters() << std::flush;
        return juce::Result::ok();
    }
}
