#include "FakeSaveDialog.h"

#include <TestSupport.h>

namespace testing_support
{
    namespace
    {
        juce::String quoted (const juce::File& file) { return "'" + file.getFullPathName() + "'"; }

        /** How often the framework looks whether the dialog program has ended. */
        constexpr int frameworkPollMs = 100;
    }

    FakeSaveDialog::FakeSaveDialog (const juce::File& folder, const std::optional<juce::File>& answer)
        : notesFile (folder.getChildFile ("dialog-notes.txt"))
        , startedFile (folder.getChildFile ("dialog-started"))
        , answeredFile (folder.getChildFile ("dialog-answered"))
        , path ("PATH", folder.getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {}))
        , desktop ("KDE_FULL_SESSION", "")
    {
        folder.createDirectory();
        const auto notes = quoted (notesFile);

        // Staying open, it becomes the process that the framework ends.
        const auto reply = answer.has_value() ? "echo " + quoted (*answer) + "\ntouch " + quoted (answeredFile) + "\n"
                                              : juce::String ("exec sleep 60\n");

        const auto script = folder.getChildFile ("zenity");
        script.replaceWithText ("#!/bin/sh\n"
                                "pwd > "
                                    + notes + "\n"
                                    + "for argument in \"$@\"; do echo \"$argument\" >> " + notes + "; done\n"
                                    + "touch " + quoted (startedFile) + "\n"
                                    + reply,
                                false,
                                false,
                                "\n");
        script.setExecutePermission (true);
    }

    juce::StringArray FakeSaveDialog::notes() const
    {
        return juce::StringArray::fromLines (notesFile.loadFileAsString().trimEnd());
    }

    bool FakeSaveDialog::waitUntilStarted() const
    {
        return waitFor (startedFile);
    }

    bool FakeSaveDialog::waitUntilAnswered() const
    {
        if (! waitFor (answeredFile))
            return false;

        // The program ends right after its answer; the framework sees that at
        // its next look and calls the completion.
        pumpMessages (3 * frameworkPollMs);
        return true;
    }

    bool FakeSaveDialog::waitFor (const juce::File& file)
    {
        for (int i = 0; i < 100 && ! file.existsAsFile(); ++i)
            pumpMessages (50);

        return file.existsAsFile();
    }
}
