#include "FakeSaveDialog.h"

#include <TestSupport.h>

namespace testing_support
{
    FakeSaveDialog::FakeSaveDialog (const juce::File& folder, const juce::File& answer)
        : notesFile (folder.getChildFile ("dialog-notes.txt"))
        , path ("PATH", folder.getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {}))
        , desktop ("KDE_FULL_SESSION", "")
    {
        folder.createDirectory();
        const auto notes = "'" + notesFile.getFullPathName() + "'";
        const auto script = folder.getChildFile ("zenity");

        script.replaceWithText ("#!/bin/sh\n"
                                "pwd > "
                                    + notes + "\n"
                                              "for argument in \"$@\"; do echo \"$argument\" >> "
                                    + notes + "; done\n"
                                              "echo '"
                                    + answer.getFullPathName() + "'\n",
                                false,
                                false,
                                "\n");
        script.setExecutePermission (true);
    }

    juce::StringArray FakeSaveDialog::notes() const
    {
        return juce::StringArray::fromLines (notesFile.loadFileAsString().trimEnd());
    }

    bool FakeSaveDialog::waitFor (const juce::File& file)
    {
        for (int i = 0; i < 100 && ! file.existsAsFile(); ++i)
            pumpMessages (50);

        return file.existsAsFile();
    }
}
