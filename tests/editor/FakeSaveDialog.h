#pragma once

#include <ScopedDataRoot.h>

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

namespace testing_support
{
    /** Stands in, while it lives, for the save dialog program that the
        framework starts on Linux (zenity, found on the PATH): a script that
        notes the folder it was started in and its arguments, and answers with
        the path given. No dialog can be driven in a test; this one answers by
        itself. */
    class FakeSaveDialog
    {
    public:
        /** The script and its notes go into the folder. An empty answer is a
            cancel; none at all keeps the dialog open until it is ended. */
        FakeSaveDialog (const juce::File& folder, const std::optional<juce::File>& answer);

        /** The working directory it was started in, then one line per
            argument; empty before it ran. */
        juce::StringArray notes() const;

        /** Lets messages through until the dialog has started, for at most
            five seconds. */
        bool waitUntilStarted() const;

        /** Lets messages through until the dialog has answered, for at most
            five seconds; the framework hands the answer on at its next look
            at the program, which waitUntil can wait for. */
        bool waitUntilAnswered() const;

        /** Lets messages through until the file exists, for at most five seconds. */
        static bool waitFor (const juce::File& file);

        /** Lets messages through until the condition holds, for at most five
            seconds; whether it holds then. */
        static bool waitUntil (const std::function<bool()>& condition);

    private:
        const juce::File notesFile;
        const juce::File startedFile;
        const juce::File answeredFile;
        const ScopedEnvironmentVariable path;
        const ScopedEnvironmentVariable desktop;

        JUCE_DECLARE_NON_COPYABLE (FakeSaveDialog)
    };
}
