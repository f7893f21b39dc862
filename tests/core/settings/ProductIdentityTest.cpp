#include "ScopedDataRoot.h"

#include <core/DriftwellAudioProcessor.h>
#include <core/settings/ProductIdentity.h>

#include <gtest/gtest.h>

namespace
{
    using testing_support::ScopedDataRoot;

    struct ProductIdentityTest : ::testing::Test
    {
        juce::File maker() const { return root.folder.getChildFile ("Velmora"); }
        juce::File settingsFile (const char* name) const { return maker().getChildFile ("Settings").getChildFile (name); }

        ScopedDataRoot root;
        ProductIdentity identity;
    };

    TEST_F (ProductIdentityTest, FoldersAndFilesLieInTheMakerFolderAndAreCreated)
    {
        EXPECT_EQ (identity.getNewsFolder(), maker().getChildFile ("Temp/News"));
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
            EXPECT_EQ (identity.getDataFolder(), home.getChildFile (".local/share/Velmora"));
            EXPECT_TRUE (home.getChildFile (".local/share/Velmora").isDirectory());
        }
    }

    TEST_F (ProductIdentityTest, LinkedDataFolderIsFollowed)
    {
        const auto target = root.folder.getChildFile ("elsewhere");
        target.createDirectory();
        ASSERT_TRUE (target.createSymbolicLink (maker(), false));

        identity.setGlobalBool ("VL-LHMouse", true);
        identity.saveGlobalSettings();

        EXPECT_TRUE (target.getChildFile ("Settings/Velmora.vls").existsAsFile());
        EXPECT_TRUE (maker().isSymbolicLink());
    }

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
        identity.getSettingsFolder();
        settingsFile ("Velmora.vls").replaceWithText (R"(<VELMORA_GLOBAL_SETTINGS VL-pn1="1" VL-AccelerateGUI="0" VL-LHMouse="1" a-setting-from-another-product="with a long value"/>)");

        identity.loadGlobalSettings();
        identity.setGlobalBool ("VL-Added", true);
        identity.saveGlobalSettings();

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
        EXPECT_EQ (settingsFile ("Velmora.vls").getSize(), 0);

        ProductIdentity other;
        EXPECT_FALSE (other.getGlobalBool ("VL-AccelerateGUI", false));
    }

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
            EXPECT_TRUE (processor.saveWindowSize());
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
        EXPECT_EQ (settingsFile ("Driftwell2.vls").loadFileAsString(), "\x01\x02 garbage <");

        identity.setProductDouble ("WindowSize", 1.5);
        identity.saveProductSettings();
        const auto saved = juce::parseXML (settingsFile ("Driftwell2.vls"));
        ASSERT_NE (saved, nullptr);
        EXPECT_TRUE (saved->hasTagName ("Driftwell2_GLOBAL_SETTINGS"));
    }
}
