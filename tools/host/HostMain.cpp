/*
 * Runs the host as a command-line program: it gathers the arguments, parses them into options,
 * sets up JUCE and passes the options to the chosen command. A command's outcome comes back as a
 * result, which becomes a message on the error stream and an exit code: 0 for success, 1 for a
 * failed command, 2 for wrong usage.
 */
#include "HostCommands.h"

#include <tools/xdisplay/XDisplay.h>

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
    constexpr int usageError = 2;
    constexpr int commandFailed = 1;

    /** Keeps JUCE's plug-in loading chatter off the terminal; the host reports
        failures itself. */
    struct QuietLogger : juce::Logger
    {
        void logMessage (const juce::String&) override {}
    };

    juce::Result run (const HostOptions& options)
    {
        switch (options.command)
        {
            case HostOptions::Command::list:
                return host_commands::listParameters (options);

            case HostOptions::Command::render:
                return host_commands::render (options);

            case HostOptions::Command::saveState:
                return host_commands::saveState (options);

            case HostOptions::Command::restoreState:
                return host_commands::restoreState (options);

            case HostOptions::Command::editor:
                return host_commands::showEditor (options);
        }

        // Reached just for a value outside the enumeration; with no default case, compilers can
        // warn when a new command is not handled.
        return juce::Result::fail ("unknown command");
    }
}

int main (int argc, char* argv[])
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    // Looked for before parsing and at any position, so help works without a plug-in or command.
    if (arguments.contains ("--help") || arguments.contains ("-h"))
    {
        std::cout << getUsage();
        return 0;
    }

    HostOptions options;

    if (const auto result = parseHostOptions (arguments, options); result.failed())
    {
        std::cerr << "Driftwell2Host: " << result.getErrorMessage() << "\n\n"
                  << getUsage();
        return usageError;
    }

    // A bare X server needs the window-manager atoms before the framework, or
    // the plug-in's copy of it, first opens the display.
    if (options.command == HostOptions::Command::editor)
        xdisplay::prepareForWindows();

    // Plug-ins expect a message thread: this one.
    const juce::ScopedJuceInitialiser_GUI juce;
    // JUCE keeps a plain pointer to the current logger, so it is reset after the command and
    // before this local object is destroyed.
    QuietLogger quietLogger;
    juce::Logger::setCurrentLogger (&quietLogger);

    const auto result = run (options);
    juce::Logger::setCurrentLogger (nullptr);

    if (result.failed())
    {
        std::cerr << "Driftwell2Host: " << result.getErrorMessage() << '\n';
        return commandFailed;
    }

    return 0;
}
