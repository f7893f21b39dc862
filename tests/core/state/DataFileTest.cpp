#include "ScopedDataRoot.h"

#include <core/DriftwellAudioProcessor.h>
#include <core/settings/ProductIdentity.h>
#include <core/state/DataFile.h>
#include <notifications/LocalFeedServer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
    using DataFile::Outcome;

    bool makePipe (const juce::File& file)
    {
        file.getParentDirectory().createDirectory();
        return ::mkfifo (file.getFullPathName().toRawUTF8(), 0644) == 0;
    }

    bool isPipe (const juce::File& file)
    {
        struct stat info = {};
        return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode);
    }

    /** Keeps a test from hanging on a named pipe: when the test has not called
        finish after a generous time, it takes that for a reader waiting for a
        writer and keeps opening and closing the pipe's writing end, so that
        each waiting reader gets an empty file and the test goes on to fail. */
    class PipeWatchdog
    {
    public:
        explicit PipeWatchdog (const juce::File& pipeFile)
            : path (pipeFile.getFullPathName())
        {
        }

        ~PipeWatchdog() { finish(); }

        /** True when a reader had to be let go. */
        bool finish()
        {
            finished.signal();

            if (watcher.joinable())
                watcher.join();

            return letGo;
        }

    private:
        void watch()
        {
            constexpr int generousMs = 10000;

            if (finished.wait (generousMs))
                return;

            letGo = true;

            while (! finished.wait (20))
                if (const auto writer = ::open (path.toRawUTF8(), O_WRONLY | O_NONBLOCK); writer >= 0)
                    ::close (writer);
        }

        const juce::String path;
        juce::WaitableEvent finished;
        std::atomic<bool> letGo { false };
        std::thread watcher { [this] { watch(); } };
    };

    TEST (DataFileTest, ReadsOnlyARegularFileWithinItsBound)
    {
        const testing_support::ScopedDataRoot root;
        const auto at = [&root] (const char* name) { return root.folder.getChildFile (name); };

        at ("small").replaceWithText ("12345");
        at ("empty").create();
        at ("folder").createDirectory();
        ASSERT_TRUE (makePipe (at ("pipe")));
        ASSERT_TRUE (at ("small").createSymbolicLink (at ("link to small"), false));
        ASSERT_TRUE (at ("pipe").createSymbolicLink (at ("link to pipe"), false));
        ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (at ("link to a device"), false));

        struct Case
        {
            const char* name;
            size_t bound;
            Outcome whole;
            Outcome start;
            const char* bytes; // what each read that succeeds gives
        };

        const Case cases[] {
            { "small", 5, Outcome::read, Outcome::read, "12345" },
            { "small", 4, Outcome::refused, Outcome::read, "1234" },
            { "empty", 4, Outcome::read, Outcome::read, "" },
            { "link to small", 5, Outcome::read, Outcome::read, "12345" },
            { "missing", 5, Outcome::missing, Outcome::missing, "" },
            { "folder", 5, Outcome::refused, Outcome::refused, "" },
            { "pipe", 5, Outcome::refused, Outcome::refused, "" },
            { "link to pipe", 5, Outcome::refused, Outcome::refused, "" },
            { "link to a device", 5, Outcome::refused, Outcome::refused, "" },
            { "small/below a file", 5, Outcome::refused, Outcome::refused, "" },
        };

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.name) + ", bound " + juce::String ((int) c.bound));
            const auto file = at (c.name);
            const PipeWatchdog watchdog (file);

            for (const auto& [reading, expected] : { std::pair { DataFile::read (file, c.bound), c.whole },
                                                     std::pair { DataFile::readStart (file, c.bound), c.start } })
            {
                EXPECT_EQ (reading.outcome, expected);
                EXPECT_EQ (reading.bytes.toString(), expected == Outcome::read ? c.bytes : "");
            }
        }
    }

    /** A named pipe at each path of the data folder that the plug-in reads: the
        processor is built, and the preset read, without waiting for a writer,
        and the pipe is left where it was. */
    TEST (DataFileTest, APipeInTheDataFolderBlocksNoReader)
    {
        struct Case
        {
            const char* path; // in the maker folder
            bool notificationsOn;
            std::function<void (DriftwellAudioProcessor&, const juce::File&)> thenRead;
        };

        const auto nothingMore = [] (DriftwellAudioProcessor&, const juce::File&) {};

        const Case cases[] {
            { "Settings/Velmora.vls", true, nothingMore },
            { "Settings/Driftwell2.vls", false, nothingMore },
            { "Temp/News/Driftwell2.vlt", true, nothingMore },
            { "Presets/Driftwell2/Init.vlp", false, nothingMore },
            { "Presets/Driftwell2/Pipe.vlp", false, [] (DriftwellAudioProcessor& processor, const juce::File& pipe) { processor.loadPresetFile (pipe); } },
        };

        // A processor asks the maker's server while notifications are on.
        const testing_support::ScopedRefusingProxy noNetwork;

        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.path);
            const testing_support::ScopedDataRoot root;

            if (! c.notificationsOn)
                testing_support::switchNotificationsOff();

            const auto pipe = root.folder.getChildFile ("Velmora").getChildFile (c.path);
            ASSERT_TRUE (makePipe (pipe));

            PipeWatchdog watchdog (pipe);

            {
                DriftwellAudioProcessor processor;
                c.thenRead (processor, pipe);
            }

            EXPECT_FALSE (watchdog.finish()) << "a reader waited for the pipe's writer";
            EXPECT_TRUE (isPipe (pipe));
        }
    }
}
