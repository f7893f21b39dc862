#include "RecordingOpener.h"

#include <ScopedDataRoot.h>
#include <TestSupport.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
    // The processes whose parent is this one and whose command name is given,
    // zombies included.
    int countChildrenNamed (const juce::String& name)
    {
        int count = 0;

        for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc"), false, "*", juce::File::findDirectories))
        {
            // /proc/<pid>/stat: "pid (name) state ppid ..."
            const auto stat = entry.getFile().getChildFile ("stat").loadFileAsString();
            // A command name may itself hold spaces or brackets, so it is cut from the first "("
            // to the last ")". The fields are split only after that last bracket, which makes
            // fields[0] the state and fields[1] the parent's id: "12 (a b) S 7" gives "a b", "S"
            // and "7".
            const auto processName = stat.fromFirstOccurrenceOf ("(", false, false).upToLastOccurrenceOf (")", false, false);
            const auto fields = juce::StringArray::fromTokens (stat.fromLastOccurrenceOf (")", false, false).trim(), " ", {});

            // A process can end between the directory listing and the read; its stat text is then
            // empty and matches no real name.
            if (processName == name && fields[1].getIntValue() == (int) getpid())
                ++count;
        }

        return count;
    }

    /** An xdg-open of our own first on the search path, which writes the
        arguments it was given into a file, one a line. */
    struct FakeXdgOpen
    {
        FakeXdgOpen()
        {
            folder.getChildFile ("bin").createDirectory();
            // The argument count goes first, so a target split at its spaces would show as a
            // number above 1 and not just as extra lines.
            script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + arguments.getFullPathName() + "'\n", false, false, "\n");
            script.setExecutePermission (true);
        }

        /** The arguments, once the script has written them. */
        juce::StringArray waitForArguments()
        {
            // Waits at most 500 rounds of 10, so a script that was not started gives an empty list
            // and a failed comparison, not a hang.
            for (int i = 0; i < 500 && ! arguments.existsAsFile(); ++i)
                testing_support::pumpMessages (10);

            // The shell creates the file when it opens the redirection, before printf has written
            // to it; the extra wait lets the text arrive.
            testing_support::pumpMessages (50);
            juce::StringArray lines;
            lines.addLines (arguments.loadFileAsString());
            lines.removeEmptyStrings (false);
            // Removing the file makes the next call wait for the next launch instead of reading
            // the old answer.
            arguments.deleteFile();
            return lines;
        }

        // The members below are built from this folder in declaration order, so it has to stay
        // first.
        const testing_support::ScopedDataRoot scratch;
        const juce::File folder = scratch.folder;
        const juce::File script = folder.getChildFile ("bin/xdg-open");
        const juce::File arguments = folder.getChildFile ("arguments");
        const testing_support::ScopedEnvironmentVariable path { "PATH", folder.getChildFile ("bin").getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {}) };
    };
}

TEST (ExternalOpener, ATestCanPutItsOwnInPlace)
{
    auto& before = orrel::getExternalOpener();

    {
        testing_support::RecordingOpener recording;
        EXPECT_EQ (&orrel::getExternalOpener(), &recording);

        orrel::getExternalOpener().openLink (juce::URL ("https://www.velmora.audio/"));
        orrel::getExternalOpener().showFolder (juce::File ("/tmp"));
        EXPECT_EQ (recording.links, juce::StringArray ("https://www.velmora.audio/"));
        EXPECT_EQ (recording.folders, juce::Array<juce::File> (juce::File ("/tmp")));
    }

    EXPECT_EQ (&orrel::getExternalOpener(), &before);
}

TEST (ExternalOpener, TheSystemCommandTakesTheTargetAsOneArgument)
{
    EXPECT_EQ (orrel::getSystemOpenCommand ("https://www.velmora.audio/a b"), juce::StringArray ({ "xdg-open", "https://www.velmora.audio/a b" }));
    EXPECT_EQ (orrel::getSystemOpenCommand ("/home/user/My Presets"), juce::StringArray ({ "xdg-open", "/home/user/My Presets" }));

    // Nothing that xdg-open would read as an option, and nothing for nothing.
    EXPECT_TRUE (orrel::getSystemOpenCommand ("--manual").isEmpty());
    EXPECT_TRUE (orrel::getSystemOpenCommand ({}).isEmpty());
}

#if JUCE_LINUX
TEST (ExternalOpener, TheSystemOpenerStartsXdgOpenWithoutAShellAndReapsIt)
{
    FakeXdgOpen fake;
    auto& system = orrel::getSystemOpener();

    // Quotes, substitutions and separators that a shell would act on.
    const juce::String hostile = "https://www.velmora.audio/?q=\"; touch pwned; echo \"$(touch pwned)`touch pwned`&x=' || touch pwned '";
    // The expected text goes through juce::URL as well, because the class may escape characters
    // when it writes the address out again.
    system.openLink (juce::URL (hostile));
    EXPECT_EQ (fake.waitForArguments(), juce::StringArray (juce::String ("1"), juce::URL (hostile).toString (true)));

    const auto folder = fake.folder.getChildFile ("Presets $(touch pwned) \"x\"");
    ASSERT_TRUE (folder.createDirectory());
    system.showFolder (folder);
    EXPECT_EQ (fake.waitForArguments(), juce::StringArray (juce::String ("1"), folder.getFullPathName()));

    // A shell acting on either target would run touch in its working directory, so both likely
    // places are searched.
    EXPECT_FALSE (fake.folder.getChildFile ("pwned").exists());
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned").exists());

    // Both have ended and been collected: no zombie stays behind.
    for (int i = 0; i < 200 && countChildrenNamed ("xdg-open") > 0; ++i)
        testing_support::pumpMessages (10);

    // A zombie keeps its /proc entry until its parent waits for it, so zero here means ended and
    // reaped.
    EXPECT_EQ (countChildrenNamed ("xdg-open"), 0);
}
#endif
