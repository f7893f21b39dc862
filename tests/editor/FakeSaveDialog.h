#pragma once

#include <ScopedDataRoot.h>

#include <juce_core/juce_core.h>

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
        /** The script and its notes go into the folder. */
        FakeSaveDialog (const juce::File& folder, const juce::File& answer);

        /** The working directory it was started in, then one line per
            argument; empty before it ran. */
        juce::StringArray notes() const;

        /** Lets messages through until the file exists, for at most five seconds. */
        static bool waitFor (const juce::File& file);

    private:
        const juce::File notesFile;
        const ScopedEnvironmentVariable path;
        const ScopedEnvironmentVariable desktop;

        JUCE_DECLARE_NON_COPYABLE (FakeSaveDialog)
    };
}
