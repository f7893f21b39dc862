/*
 * Tests how the maker's global settings and the product's own settings are found, read, changed
 * and saved, and what the processor takes from them. A test typically writes a settings file below
 * a temporary data root, lets a ProductIdentity or a new processor read it, and then checks the
 * result in memory or on disk. A change made in one store reaches another store only after it is
 * saved. Tests that build a processor either switch notifications off or put up a refusing proxy.
 */
#include "ScopedDataRoot.h"

#include <core/DriftwellAudioProcessor.h>
#include <core/settings/GlobalSettings.h>
#include <core/settings/ProductIdentity.h>
#include <notifications/LocalFeedServer.h>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace
{
    using testing_support::ScopedDataRoot;

    struct ProductIdentityTest : ::testing::Test
    {
        juce::File maker() const { return root.folder.getChildFile ("Velmora"); }
        juce::File settingsFile (const char* name) const { return maker().getChildFile ("Settings").getChildFile (name); }

        // Declared before identity, so it is constructed first and destroyed last: the temporary
        // root is in place for as long as identity exists.
        ScopedDataRoot root;
        ProductIdentity identity;
    };

    TEST_F (ProductIdentityTest, FoldersAndFilesLieInTheMakerFolderAndAreCreated)
    {
        EXPECT_EQ (identity.getNewsFolder(), maker().getChildFile ("Temp/News"));
        // Checked after the getter has run, because asking for the folder is what has to create
        // it.
        EXPECT_TRUE (maker().getChildFile ("Temp/News").isDirectory());

        EXPECT_EQ (identity.getPresetsFolder(), maker().getChildFile ("Presets/Driftwell2"));
        EXPECT_TRUE (identity.getPresetsFolder().isDirectory());

        EXPECT_EQ (identity.getGlobalSettingsFile(), settingsFile ("Velmora.vls").getFullPathName());
        EXPECT_EQ (identity.getProductSettingsFile(), settingsFile ("Driftwell2.vls").getFullPathName());
        EXPECT_EQ (identity.getNotificationsFile(), maker().getChildFile ("Temp/News/Driftwell2.vlt").getFullPathName());
    }

    // Without an absolute XDG_DATA_HOME the maker folder goes into the user's own
    // share folder (here a home inside the temporary root).
    TEST_F (ProductIdentityTest, WithoutAnAbsoluteDataHomeTheUsersShareFolderIsUsed)
    {
        const auto home = root.folder.getChildFile ("home");
        const testing_support::ScopedEnvironmentVariable homeVariable ("HOME", home.getFullPathName());

        for (const char* dataHome : { "", "relative/share" })
        {
            const testing_support::ScopedEnvironmentVariable dataHomeVariable ("XDG_DATA_HOME", dataHome);
            // identity was built before these variables changed, so the folder has to be worked
            // out from the environment at each call and not kept from construction. The second
            // pass finds the folder that the first one made.
            EXPECT_EQ (identity.getDataFolder(), home.getChildFile (".local/share/Velmora"));
            EXPECT_TRUE (home.getChildFile (".local/share/Velmora").isDirectory());
        }
    }

    TEST_F (ProductIdentityTest, LinkedDataFolderIsFollowed)
    {
        const auto target = root.folder.getChildFile ("elsewhere");
        target.createDirectory();
        // This makes maker() a link to target. With false nothing existing is overwritten, so it
        // has to run before identity makes a real folder there.
        ASSERT_TRUE (target.createSymbolicLink (maker(), false));

        identity.setGlobalBool ("VL-LHMouse", true);
        identity.saveGlobalSettings();

        EXPECT_TRUE (target.getChildFile ("Settings/Velmora.vls").existsAsFile());
        EXPECT_TRUE (maker().isSymbolicLink());
    }

    // Loading creates the file but leaves it at zero bytes; the root element exists in memory
    // alone, and the getters hand back the default they were given.
    TEST_F (ProductIdentityTest, FirstRunCreatesAnEmptySettingsFileAndReadsDefaults)
    {
        const auto* document = identity.loadGlobalSettings();

        EXPECT_TRUE (settingsFile ("Velmora.vls").existsAsFile());
        EXPECT_EQ (settingsFile ("Velmora.vls").getSize(), 0);
        EXPECT_TRUE (document->hasTagName ("VELMORA_GLOBAL_SETTINGS"));
        EXPECT_EQ (document->getNumAttributes(), 0);
        EXPECT_TRUE (identity.getGlobalBool ("VL-pn1", true));
        EXPECT_EQ (identity.getProductDouble ("WindowSize", 1.0), 1.0);
        EXPECT_TRUE (identity.loadProductSettings()->hasTagName ("Driftwell2_GLOBAL_SETTINGS"));
    }

    TEST_F (ProductIdentityTest, AttributesAreSortedOnLoadAndWrittenInTheFrameworkFormat)
    {
        // Called for its effect alone: the Settings folder has to exist before the file is written
        // into it.
        identity.getSettingsFolder();
        settingsFile ("Velmora.vls").replaceWithText (R"(<VELMORA_GLOBAL_SETTINGS VL-pn1="1" VL-AccelerateGUI="0" VL-LHMouse="1" a-setting-from-another-product="with a long value"/>)");

        identity.loadGlobalSettings();
        identity.setGlobalBool ("VL-Added", true);
        identity.saveGlobalSettings();

        // Loading sorts without regard to case: "a-setting-from-another-product" comes before the
        // "VL-" names, although 'V' has the smaller character code. VL-Added was set after
        // loading, so it stays last, behind VL-pn1. The continuation line is indented by 25
        // columns: one for the bracket, 23 for the tag name and one for the space.
        EXPECT_EQ (settingsFile ("Velmora.vls").loadFileAsString(),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                   "\r\n"
                   "<VELMORA_GLOBAL_SETTINGS a-setting-from-another-product=\"with a long value\" VL-AccelerateGUI=\"0\"\r\n"
                   "                         VL-LHMouse=\"1\" VL-pn1=\"1\" VL-Added=\"1\"/>\r\n");
    }

    TEST_F (ProductIdentityTest, ChangesStayInMemoryUntilSaved)
    {
        identity.setGlobalBool ("VL-AccelerateGUI", true);
        EXPECT_TRUE (identity.getGlobalBool ("VL-AccelerateGUI", false));
        // getSize also gives 0 for a file that does not exist, so this holds whether or not the
        // setter has created one.
        EXPECT_EQ (settingsFile ("Velmora.vls").getSize(), 0);

        ProductIdentity other;
        EXPECT_FALSE (other.getGlobalBool ("VL-AccelerateGUI", false));
    }

    // A root with another name is read and keeps that name on save, but only its attributes
    // survive: the child is gone and WindowSize holds the new 0.75.
    TEST_F (ProductIdentityTest, ForeignRootIsKeptAndChildrenAreDropped)
    {
        identity.getSettingsFolder();
        settingsFile ("Driftwell2.vls").replaceWithText (R"(<OTHER WindowSize="1.5"><child/></OTHER>)");

        EXPECT_EQ (identity.getProductDouble ("WindowSize", 1.0), 1.5);
        identity.setProductDouble ("WindowSize", 0.75);
        EXPECT_TRUE (identity.saveProductSettings());

        const auto saved = juce::parseXML (settingsFile ("Driftwell2.vls"));
        ASSERT_NE (saved, nullptr);
        EXPECT_TRUE (saved->hasTagName ("OTHER"));
        EXPECT_EQ (saved->getNumChildElements(), 0);
        EXPECT_EQ (saved->getStringAttribute ("WindowSize"), "0.75");
    }

    // Stored "WindowSize" texts and the scale a new processor takes from them.
    TEST_F (ProductIdentityTest, ProcessorLimitsTheStoredWindowSize)
    {
        struct Case
        {
            const char* fileText;
            double expectedScale;
        };

        // The scale is limited to 0.5 to 2, so 3.5 gives 2 and 0.1 gives 0.5. 1e400 overflows a
        // double to infinity, and a value that is not finite gives the default 1, not the nearer
        // limit. "abc" reads as the number 0 and is then raised to 0.5. A missing attribute, text
        // that is not XML and a document with a DTD all leave the default 1.
        const Case cases[] {
            { R"(<Driftwell2_GLOBAL_SETTINGS WindowSize="1.25"/>)", 1.25 },
            { R"(<Driftwell2_GLOBAL_SETTINGS WindowSize="3.5"/>)", 2.0 },
            { R"(<Driftwell2_GLOBAL_SETTINGS WindowSize="0.1"/>)", 0.5 },
            { R"(<Driftwell2_GLOBAL_SETTINGS WindowSize="1e400"/>)", 1.0 },
            { R"(<Driftwell2_GLOBAL_SETTINGS WindowSize="-1e400"/>)", 1.0 },
            { R"(<Driftwell2_GLOBAL_SETTINGS WindowSize="abc"/>)", 0.5 },
            { R"(<Driftwell2_GLOBAL_SETTINGS/>)", 1.0 },
            { "not xml at all", 1.0 },
            { R"(<!DOCTYPE x [<!ENTITY big "2">]><Driftwell2_GLOBAL_SETTINGS WindowSize="&big;"/>)", 1.0 },
        };

        testing_support::switchNotificationsOff();

        for (const auto& c : cases)
        {
            // The file has to be in place before the processor is built, since nothing is called
            // on the processor that could load the scale later.
            settingsFile ("Driftwell2.vls").replaceWithText (c.fileText);
            const DriftwellAudioProcessor processor;
            EXPECT_EQ (processor.windowScale.load(), c.expectedScale) << c.fileText;
        }
    }

    TEST_F (ProductIdentityTest, ProcessorReadsTheGlobalFlags)
    {
        testing_support::switchNotificationsOff();
        identity.setGlobalBool ("VL-LHMouse", true);
        identity.setGlobalBool ("VL-AccelerateGUI", true);
        identity.saveGlobalSettings();

        const DriftwellAudioProcessor processor;
        EXPECT_TRUE (processor.leftHandedMouse.load());
        EXPECT_TRUE (processor.accelerateGui.load());
    }

    TEST_F (ProductIdentityTest, SaveWindowSizeLimitsTheScaleAndKeepsOtherWrites)
    {
        testing_support::switchNotificationsOff();
        DriftwellAudioProcessor processor;

        // Another instance writes after this processor loaded its settings.
        identity.setProductDouble ("OtherSetting", 7.0);
        identity.saveProductSettings();

        for (const auto& [scale, stored] : { std::pair { 0.25, "0.5" }, std::pair { 3.0, "2" }, std::pair { 1.5, "1.5" } })
        {
            processor.windowScale = scale;
            // The save has to start from the file as it is now and change its own key; writing
            // back what was loaded at construction would lose OtherSetting.
            EXPECT_TRUE (processor.saveWindowSize());
            // Only the stored value is limited: a scale of 3 is saved as "2" but stays 3 in
            // memory.
            EXPECT_EQ (processor.windowScale.load(), scale);

            const auto saved = juce::parseXML (settingsFile ("Driftwell2.vls"));
            ASSERT_NE (saved, nullptr);
            EXPECT_EQ (saved->getStringAttribute ("WindowSize"), stored);
            EXPECT_EQ (saved->getStringAttribute ("OtherSetting"), "7");
        }
    }

    TEST_F (ProductIdentityTest, UnreadableFileIsReplacedByAWellFormedDocumentOnSave)
    {
        identity.getSettingsFolder();
        settingsFile ("Driftwell2.vls").replaceWithText ("\x01\x02 garbage <");

        EXPECT_EQ (identity.getProductDouble ("WindowSize", 1.0), 1.0);
        // Reading falls back to the default but leaves the broken file as it is; only the save
        // below replaces it.
        EXPECT_EQ (settingsFile ("Driftwell2.vls").loadFileAsString(), "\x01\x02 garbage <");

        identity.setProductDouble ("WindowSize", 1.5);
        identity.saveProductSettings();
        const auto saved = juce::parseXML (settingsFile ("Driftwell2.vls"));
        ASSERT_NE (saved, nullptr);
        EXPECT_TRUE (saved->hasTagName ("Driftwell2_GLOBAL_SETTINGS"));
    }

    // What the processor reads from a global settings file that another of the
    // maker's products may have written, and what the next save of a global
    // setting (as the options menu makes it) leaves on disk.
    TEST_F (ProductIdentityTest, AGlobalSettingsFileIsReadForItsRootAndWrittenOverOnlyWhenIllFormed)
    {
        enum class AfterSave
        {
            keptWithItsKeys, // the root's attributes stay, the new one is added
            untouched, // the file stays byte for byte (or stays the pipe it was)
            replaced // a well-formed document of this product's
        };

        struct Case
        {
            const char* name;
            std::string fileBytes; // a named pipe when empty
            // Expected once the file has been read. The table's start tag holds VL-pn1="0", so
            // this is false where the root is accepted; where it is refused, the default applies
            // and notifications are on.
            bool notificationsOn;
            AfterSave afterSave;
        };

        const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
        // Left without its closing bracket, so that a case can add another attribute, close the
        // element or open it for children.
        const std::string start = R"(<VELMORA_GLOBAL_SETTINGS Other-Theme="dark &amp; blue" Other-Scale="1.25" VL-pn1="0")";
        const std::string closing = "</VELMORA_GLOBAL_SETTINGS>\r\n";

        std::string hundredChildren;

        for (int i = 0; i < 100; ++i)
            hundredChildren += "  <Recent path=\"preset " + std::to_string (i) + "\"/>\r\n";

        // The padding alone is as long as the bound, so the whole text exceeds it; being well
        // formed otherwise, it is refused for its size.
        const std::string overTheBound = declaration + start + ">" + std::string (ProductIdentity::maxSettingsFileBytes, ' ') + closing;

        // What counts is the root's start tag. The byte e9 is not valid UTF-8 here: inside a child
        // it does no harm, but inside the start tag it makes the file ill-formed and the save
        // replaces it. A file refused for its size, its type or its DTD is not taken for
        // ill-formed, and the save leaves it alone.
        const Case cases[] {
            { "another product's file with 100 children", declaration + start + ">\r\n" + hundredChildren + closing, false, AfterSave::keptWithItsKeys },
            { "a stylesheet, comments and text around the root", declaration + R"(<?xml-stylesheet href="s.xsl"?><!-- & -->)" + start + "><?pi?><!-- & <? -->text &amp; more" + closing, false, AfterSave::keptWithItsKeys },
            { "a bad byte in a child", declaration + start + "><Recent path=\"caf\xe9\"/>" + closing, false, AfterSave::keptWithItsKeys },
            { "a self-closing root with nothing after it", start + "/>", false, AfterSave::keptWithItsKeys },
            { "over the byte bound", overTheBound, true, AfterSave::untouched },
            { "a named pipe", "", true, AfterSave::untouched },
            { "a DTD", "<!DOCTYPE VELMORA_GLOBAL_SETTINGS>" + start + "/>", true, AfterSave::untouched },
            { "ill-formed text", "\x01\x02 garbage <", true, AfterSave::replaced },
            { "a bad byte in the root's start tag", start + " Other-Name=\"caf\xe9\"/>", true, AfterSave::replaced },
            { "an unfinished reference in the root's start tag", start + " Other-Name=\"&#x4\"/>", true, AfterSave::replaced },
        };

        // Each processor asks the maker's server while notifications are on.
        const testing_support::ScopedRefusingProxy noNetwork;

        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.name);
            // A root for each case, on top of the fixture's, keeps the last case's settings and
            // notifications file out of sight. The stores below are therefore new ones, made after
            // it.
            const ScopedDataRoot caseRoot;
            const juce::File file (ProductIdentity().getGlobalSettingsFile());

            // Nothing opens this pipe for writing, so a reader that simply opened it would wait
            // forever and hang the test.
            if (c.fileBytes.empty())
                ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
            else
                ASSERT_TRUE (file.replaceWithData (c.fileBytes.data(), c.fileBytes.size()));

            // The processor's notification service reads "VL-pn1": while it is on,
            // the service makes the cache file and fetches the feed.
            {
                const DriftwellAudioProcessor processor;
                EXPECT_EQ (juce::File (ProductIdentity().getNotificationsFile()).existsAsFile(), c.notificationsOn);
            }

            ProductIdentity store;
            store.loadGlobalSettings();
            EXPECT_EQ (globalSettings::areNotificationsOn (store), c.notificationsOn);
            store.setGlobalBool ("VL-LHMouse", true);
            store.saveGlobalSettings();

            if (c.afterSave == AfterSave::untouched)
            {
                if (c.fileBytes.empty())
                {
                    struct stat info = {};
                    EXPECT_TRUE (::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode));
                }
                else
                {
                    // Compared as raw bytes, so that no decoding or line-ending change can hide a
                    // difference.
                    juce::MemoryBlock onDisk;
                    file.loadFileAsData (onDisk);
                    EXPECT_TRUE (onDisk.matches (c.fileBytes.data(), c.fileBytes.size()));
                }

                continue;
            }

            const auto saved = juce::parseXML (file);
            ASSERT_NE (saved, nullptr);
            EXPECT_TRUE (saved->hasTagName ("VELMORA_GLOBAL_SETTINGS"));
            EXPECT_EQ (saved->getStringAttribute ("VL-LHMouse"), "1");

            if (c.afterSave == AfterSave::keptWithItsKeys)
            {
                // Three attributes from the start tag plus the new VL-LHMouse.
                EXPECT_EQ (saved->getNumAttributes(), 4);
                EXPECT_EQ (saved->getStringAttribute ("Other-Theme"), "dark & blue");
                EXPECT_EQ (saved->getStringAttribute ("Other-Scale"), "1.25");
                EXPECT_EQ (saved->getStringAttribute ("VL-pn1"), "0");
            }
            else
            {
                // Only VL-LHMouse is left: even the well-formed attributes ahead of the bad one
                // are not carried over.
                EXPECT_EQ (saved->getNumAttributes(), 1);
            }
        }
    }
}
