/*
 * Runs moveFileToTrash on Linux against throwaway folders and checks both halves of the result:
 * the file under Trash/files and its record under Trash/info. The fixture's data root makes the
 * trash land beside the test files, and its helpers create files, list folders and read
 * permissions. The tests cover the record's text, the choice of a free name, moves that fail and a
 * trash on another file system. Two of them redirect environment variables, which must stay in
 * force until the move has returned.
 */
#include "ScopedDataRoot.h"

#include <editor/Trash.h>

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <fcntl.h>
    #include <linux/fs.h>
    #include <sys/ioctl.h>
    #include <sys/stat.h>
    #include <unistd.h>

namespace
{
    using testing_support::ScopedDataRoot;
    using testing_support::ScopedEnvironmentVariable;

    /** The desktop's trash in a temporary data root, and a folder of files to
        throw away beside it. */
    struct TrashTest : ::testing::Test
    {
        juce::File trashFolder (const char* name) const { return root.folder.getChildFile ("Trash").getChildFile (name); }

        juce::File makeFile (const juce::String& relativePath, const juce::String& content = "preset") const
        {
            const auto file = root.folder.getChildFile (relativePath);
            file.getParentDirectory().createDirectory();
            file.replaceWithText (content);
            return file;
        }

        // Directory iteration has no fixed order, so the names are sorted, case-sensitively,
        // before a test compares the whole list.
        juce::StringArray namesIn (const char* name) const
        {
            juce::StringArray names;

            for (const auto& entry : juce::RangedDirectoryIterator (trashFolder (name), false, "*", juce::File::findFilesAndDirectories))
                names.add (entry.getFile().getFileName());

            names.sort (false);
            return names;
        }

        // The mask drops the file type bits and keeps the permission, set-id and sticky bits. A
        // failed stat gives -1, which matches no mode.
        static int modeOf (const juce::File& folder)
        {
            struct stat info;
            return stat (folder.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
        }

        // Fields run from year to second with fixed widths, so comparing two of these strings as
        // text orders them by time.
        static juce::String now() { return juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S"); }

        ScopedDataRoot root;
    };

    TEST_F (TrashTest, FileMovesIntoPrivateFoldersWithARecordOfWhereAndWhenFrom)
    {
        const auto file = makeFile (juce::String::fromUTF8 ("My Presets/Bright 100% \xc3\xbc.vlp"), "the state");

        // The times taken on either side bracket the deletion date. At one-second resolution all
        // three may be equal, hence the inclusive comparisons.
        const auto before = now();
        ASSERT_TRUE (moveFileToTrash (file));
        const auto after = now();

        EXPECT_FALSE (file.exists());
        const auto trashed = trashFolder ("files").getChildFile (file.getFileName());
        EXPECT_EQ (trashed.loadFileAsString(), "the state");
        EXPECT_EQ (modeOf (trashFolder ("files")), 0700);
        EXPECT_EQ (modeOf (trashFolder ("info")), 0700);

        const auto record = trashFolder ("info").getChildFile (file.getFileName() + ".trashinfo").loadFileAsString();
        ASSERT_TRUE (record.endsWith ("\n"));
        const auto lines = juce::StringArray::fromLines (record.trimEnd());

        ASSERT_EQ (lines.size(), 3) << lines.joinIntoString ("\n");
        EXPECT_EQ (lines[0], "[Trash Info]");
        // The space becomes %20, the percent sign %25 and the two UTF-8 bytes of the last letter
        // %C3%BC, while the slashes stay. The root's path is compared unescaped, so the temporary
        // folder's own path must need no escaping.
        EXPECT_EQ (lines[1], "Path=" + root.folder.getFullPathName() + "/My%20Presets/Bright%20100%25%20%C3%BC.vlp");
        ASSERT_TRUE (lines[2].startsWith ("DeletionDate="));

        const auto date = lines[2].fromFirstOccurrenceOf ("=", false, false);
        EXPECT_GE (date, before);
        EXPECT_LE (date, after);
    }

    TEST_F (TrashTest, NameIsFreeInBothFolders)
    {
        // A file without a record and a record without a file each hold their name.
        makeFile ("Trash/files/Bright.vlp", "older");
        makeFile ("Trash/info/Bright.2.vlp.trashinfo", "[Trash Info]\n");
        // Bright.vlp is taken in files and Bright.2.vlp in info, so 3 is the first number free in
        // both.
        const auto file = makeFile ("Bright.vlp", "newest");

        ASSERT_TRUE (moveFileToTrash (file));

        EXPECT_EQ (namesIn ("files"), juce::StringArray ({ "Bright.3.vlp", "Bright.vlp" }));
        EXPECT_EQ (namesIn ("info"), juce::StringArray ({ "Bright.2.vlp.trashinfo", "Bright.3.vlp.trashinfo" }));
        EXPECT_EQ (trashFolder ("files").getChildFile ("Bright.3.vlp").loadFileAsString(), "newest");
        EXPECT_EQ (trashFolder ("files").getChildFile ("Bright.vlp").loadFileAsString(), "older");
        // The record keeps the original path, without the number. The newlines around it make the
        // whole line match.
        EXPECT_TRUE (trashFolder ("info").getChildFile ("Bright.3.vlp.trashinfo").loadFileAsString().contains ("\nPath=" + file.getFullPathName() + "\n"));
    }

    TEST_F (TrashTest, NothingToMoveLeavesNoRecord)
    {
        for (const auto& path : { juce::String(), root.folder.getChildFile ("gone.vlp").getFullPathName() })
        {
            EXPECT_FALSE (moveFileToTrash (juce::File (path))) << path;
            EXPECT_TRUE (namesIn ("info").isEmpty());
        }
    }

    TEST_F (TrashTest, WithoutAnAbsoluteDataHomeTheTrashIsInTheUsersShareFolder)
    {
        const auto home = root.folder.getChildFile ("home");
        // HOME points into the temporary root, so the fallback stays out of the real user's trash.
        // The folder is not made beforehand: the move has to create the whole chain below it.
        const ScopedEnvironmentVariable homeVariable ("HOME", home.getFullPathName());
        const ScopedEnvironmentVariable dataHomeVariable ("XDG_DATA_HOME", "");

        ASSERT_TRUE (moveFileToTrash (makeFile ("Dark.vlp")));
        EXPECT_TRUE (home.getChildFile (".local/share/Trash/files/Dark.vlp").existsAsFile());
        EXPECT_TRUE (home.getChildFile (".local/share/Trash/info/Dark.vlp.trashinfo").existsAsFile());
    }

    TEST_F (TrashTest, FailedMoveTakesItsRecordBack)
    {
        // Nobody, not even root, may take a file out of an immutable folder.
        const auto file = makeFile ("locked/Bright.vlp");
        const auto folder = file.getParentDirectory().getFullPathName();
        const auto descriptor = open (folder.toRawUTF8(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE (descriptor, 0);

        int flags = 0;
        // The present flags are read first so that the others survive, and the comma expression
        // sets the new bit before writing them back. If reading fails, nothing is written.
        const auto made = ioctl (descriptor, FS_IOC_GETFLAGS, &flags) == 0
                          && (flags |= FS_IMMUTABLE_FL, ioctl (descriptor, FS_IOC_SETFLAGS, &flags) == 0);

        // Setting the flag takes a privilege as well as file system support, so an ordinary user's
        // run usually ends here.
        if (! made)
        {
            close (descriptor);
            GTEST_SKIP() << "this file system cannot make a folder immutable";
        }

        const auto moved = moveFileToTrash (file);

        // The flag is cleared before the fixture's root is destroyed, as the folder could not be
        // emptied while immutable. The descriptor was kept open across the move for this.
        flags &= ~FS_IMMUTABLE_FL;
        ioctl (descriptor, FS_IOC_SETFLAGS, &flags);
        close (descriptor);

        EXPECT_FALSE (moved);
        EXPECT_EQ (file.loadFileAsString(), "preset");
        EXPECT_TRUE (namesIn ("files").isEmpty());
        EXPECT_TRUE (namesIn ("info").isEmpty());
    }

    TEST (TrashAcrossDevicesTest, FileIsCopiedAndTheOriginalRemoved)
    {
        // The trash on a memory file system, the file on the temporary folder's.
        const juce::File memoryFolder ("/dev/shm");
        const ScopedDataRoot fileRoot;

        struct stat memoryInfo, fileInfo;

        // Equal device numbers mean one file system, where a plain rename would do and the copy
        // would go untested.
        if (stat (memoryFolder.getFullPathName().toRawUTF8(), &memoryInfo) != 0
            || stat (fileRoot.folder.getFullPathName().toRawUTF8(), &fileInfo) != 0
            || memoryInfo.st_dev == fileInfo.st_dev)
            GTEST_SKIP() << "no second file system to move across";

        const auto trashRoot = memoryFolder.getNonexistentChildFile ("driftwell2-trash", {});
        ASSERT_TRUE (trashRoot.createDirectory());

        // The destructor clears the folder on a failed ASSERT too, which returns from the test.
        // Being declared before dataHome, it runs after that guard's destructor.
        const struct Removal
        {
            juce::File folder;
            ~Removal() { folder.deleteRecursively(); }
        } removal { trashRoot };

        const ScopedEnvironmentVariable dataHome ("XDG_DATA_HOME", trashRoot.getFullPathName());

        const auto file = fileRoot.folder.getChildFile ("Bright.vlp");
        file.replaceWithText ("the state");

        EXPECT_TRUE (moveFileToTrash (file));
        EXPECT_FALSE (file.exists());
        EXPECT_EQ (trashRoot.getChildFile ("Trash/files/Bright.vlp").loadFileAsString(), "the state");
        EXPECT_TRUE (trashRoot.getChildFile ("Trash/info/Bright.vlp.trashinfo").existsAsFile());
    }
}
#endif
