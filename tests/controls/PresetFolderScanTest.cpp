/*
 * Scans real folder trees on disk and checks what the preset walk lists, how links are treated and
 * where the bounds stop it. The fixture gives each test an empty presets folder; the tests fill
 * it, scan it and reduce the tree to counts of folders, presets and depth. Tests that loop over
 * cases empty the folder themselves between them, as the fixture is set up once for each test. The
 * last two tests cover the ordering and cutting of names and need no files.
 */
#include <PresetTrees.h>
#include <ScopedDataRoot.h>
#include <controls/PresetFolderScan.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace
{
    using namespace testing_support;

    /** A presets folder of the test's own. */
    struct PresetScan : ::testing::Test
    {
        PresetScan() { presets.createDirectory(); }

        // A fatal assertion leaves only this helper, so a test goes on after a link that could not
        // be made, with the failure recorded.
        void link (const juce::String& path, const juce::File& target) const
        {
            ASSERT_TRUE (target.createSymbolicLink (presets.getChildFile (path), true));
        }

        // Has to stay above the presets member, whose path is built from it.
        const ScopedDataRoot root;
        const juce::File presets = root.folder.getChildFile ("Presets");
    };

    /** Every bound holds a walk within it. */
    void expectWithinBounds (const PresetTreeSize& size, const orrel::PresetScanBounds& bounds)
    {
        EXPECT_LT (size.folders, bounds.folders) << "the presets folder is listed too";
        EXPECT_LE (size.presets, bounds.entries);
        EXPECT_LE (size.depth, bounds.depth);
    }
}

TEST_F (PresetScan, ALibraryIsListedWholeBesideALinkToASystemFolder)
{
    writePresetLibrary (presets, 100, 100);
    const orrel::PresetScanBounds bounds;

    // The link's name comes first, so it is met before the library. /usr holds
    // far more than the bounds; / and /proc (which leads to / too) are left to
    // the benchmark, since what lies below / depends on the machine.
    for (const auto* target : { "", "/usr" })
    {
        SCOPED_TRACE (target);
        const auto linkFile = presets.getChildFile ("A link");

        if (juce::String (target).isNotEmpty())
            link ("A link", juce::File (target));

        const auto tree = orrel::scanPresetFolder (presets, {});
        int banks = 0;

        for (const auto& subFolder : tree.subFolders)
        {
            // A linked folder is listed under its target's path, so /usr and what lies below it
            // have other parents and are not counted as banks.
            if (subFolder.folder.getParentDirectory() == presets)
            {
                // Counting up along the list also checks the order: Bank 2 must come before Bank
                // 10, which a plain alphabetical sort would reverse.
                EXPECT_EQ (subFolder.folder.getFileName(), "Bank " + juce::String (++banks));
                EXPECT_EQ (subFolder.presets.size(), 100);
            }
        }

        EXPECT_EQ (banks, 100);
        expectWithinBounds (measurePresetTree (tree), bounds);
        linkFile.deleteFile();
    }
}

TEST_F (PresetScan, FoldersLinkedToEachOtherAreEachListedOnce)
{
    // Seven folders, each with one preset and a link to each of the others.
    struct Case
    {
        const char* name;
        bool inside;
    };

    const Case cases[] {
        { "inside the presets folder", true },
        { "elsewhere, each linked from the presets folder", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto home = c.inside ? presets : root.folder.getChildFile ("elsewhere");
        juce::Array<juce::File> folders;

        for (int i = 1; i <= 7; ++i)
        {
            folders.add (home.getChildFile ("Folder " + juce::String (i)));
            // create() makes the missing parent folder too, so all seven folders exist before they
            // are linked.
            folders.getLast().getChildFile ("p.vlp").create();
        }

        for (const auto& folder : folders)
        {
            // Six links in each of seven folders make 42 links full of cycles, yet the counts
            // below must stay at seven.
            for (const auto& other : folders)
                if (other != folder)
                    other.createSymbolicLink (folder.getChildFile ("To " + other.getFileName()), true);

            if (! c.inside)
                link ("Link to " + folder.getFileName(), folder);
        }

        const auto tree = orrel::scanPresetFolder (presets, {});
        const auto size = measurePresetTree (tree);
        EXPECT_EQ (size.folders, 7);
        EXPECT_EQ (size.presets, 7);
        ASSERT_EQ (tree.subFolders.size(), 7u);
        EXPECT_EQ (tree.subFolders[0].folder, folders[0]) << "a link shows as its target";

        // Links are removed without being followed. When the folders are inside, home is the
        // presets folder and the second call finds nothing left.
        presets.deleteRecursively();
        home.deleteRecursively();
        presets.createDirectory();
    }
}

TEST_F (PresetScan, TheWalkStopsAtEachBound)
{
    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> fill;
        orrel::PresetScanBounds bounds;
        bool onlyFoldersWithPresets;
        PresetTreeSize expected;
    };

    const auto oneHugeFolder = [] (const juce::File& folder) { writePresetLibrary (folder, 1, 300); };

    // With a bound of 5 folders the presets folder takes one, which leaves 4 of the ten banks with
    // one preset each.
    const auto tenBanks = [] (const juce::File& folder) { writePresetLibrary (folder, 10, 1); };

    // Nests six folders, 1/2/3/4/5/6, with a preset in each; a depth bound of 3 keeps the first
    // three and their three presets.
    const auto deepChain = [] (const juce::File& folder) {
        auto level = folder;

        for (int i = 1; i <= 6; ++i)
        {
            level = level.getChildFile (juce::String (i));
            level.getChildFile ("p.vlp").create();
        }
    };

    // The presets folder's listing takes one entry of the budget for its
    // only sub-folder; the huge folder's listing stops with the rest.
    const Case cases[] {
        { "entries, inside one listing", oneHugeFolder, { 1000, 100, 10 }, false, { 1, 99, 1 } },
        { "entries, when only folders with presets are listed", oneHugeFolder, { 1000, 100, 10 }, true, { 1, 99, 1 } },
        { "folders, the presets folder included", tenBanks, { 5, 50000, 10 }, false, { 4, 4, 1 } },
        { "depth", deepChain, { 1000, 50000, 3 }, false, { 3, 3, 3 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.fill (presets);

        orrel::PresetScanRules rules;
        rules.bounds = c.bounds;
        // The second case repeats the first with this rule on and expects the same counts, so
        // filtering must not stretch the budget of entries.
        rules.onlyFoldersWithPresets = c.onlyFoldersWithPresets;
        const auto size = measurePresetTree (orrel::scanPresetFolder (presets, rules));

        EXPECT_EQ (size.folders, c.expected.folders);
        EXPECT_EQ (size.presets, c.expected.presets);
        EXPECT_EQ (size.depth, c.expected.depth);

        presets.deleteRecursively();
        presets.createDirectory();
    }
}

TEST (PresetNames, SortNaturallyByTheLastPartIgnoringCase)
{
    const auto file = [] (const char* name) { return juce::File ("/p").getChildFile (name); };

    // Digits compare as numbers: 9 comes before 10 although the character 1 sorts before 9.
    EXPECT_LT (orrel::comparePresetNames (file ("Bank 9"), file ("Bank 10")), 0);
    EXPECT_EQ (orrel::comparePresetNames (file ("bank"), file ("BANK")), 0);
    EXPECT_LT (orrel::comparePresetNames (juce::File ("/z/a"), juce::File ("/a/b")), 0) << "only the last part counts";
}

TEST (PresetNames, AreCutAtTheLastDotOfTheLastPart)
{
    // Only a dot inside the last part cuts, and only the last one: "a.b.vlp" keeps "a.b", a
    // leading dot leaves ".vlp" whole, and the dot in the folder "/p.d" is ignored.
    const std::pair<const char*, const char*> cases[] = {
        { "/p/Warm.vlp", "Warm" },
        { "/p/a.b.vlp", "a.b" },
        { "/p/.vlp", ".vlp" },
        { "/p.d/name", "name" },
        { "Default", "Default" },
        { "", "" },
    };

    for (const auto& [path, name] : cases)
        EXPECT_EQ (orrel::cutPresetName (path), name) << path;
}
