#pragma once

#include "HostOptions.h"

/** The host's commands. Each loads its own new instance of the plug-in, writes
    its results to the standard output and fails with a message for the user.
*/
namespace host_commands
{
    juce::Result listParameters (const HostOptions& options);
    juce::Result render (const HostOptions& options);
    juce::Result saveState (const HostOptions& options);
    juce::Result restoreState (const HostOptions& options);
    juce::Result showEditor (const HostOptions& options);
}
