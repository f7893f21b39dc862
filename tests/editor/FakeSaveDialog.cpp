/*
 * Puts a shell script named zenity at the front of the PATH, so that it is found before an
 * installed one. The script leaves its notes and two marker files in the folder, and the waits
 * poll for those markers while messages run.
 */
#include "FakeSaveDialog.h"

#include <TestSupport.h>

namespace testing_support
{
    namespace
    {
        // Single quotes keep the spaces of a path together in the shell; the path must hold no
        // single quote itself.
        juce::String quoted (const juce::File& file) { return "'" + file.getFullPathName() + "'"; }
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
        // The marker for a start is touched after the notes are written, so a test that has seen
        // it can read them whole. The first line replaces older notes and the arguments are
        // appended.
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
        return waitFor (answeredFile);
    }

    bool FakeSaveDialog::waitFor (const juce::File& file)
    {
        return waitUntil ([&file] { return file.existsAsFile(); });
    }

    bool FakeSaveDialog::waitUntil (const std::function<bool()>& condition)
    {
        // 100 rounds of 50 ms make the five seconds. A condition that holds already costs no wait.
        for (int i = 0; i < 100 && ! condition(); ++i)
            pumpMessages (50);

        return condition();
    }
}
