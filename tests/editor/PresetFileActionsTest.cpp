/*
 * Tests how presets are saved, overwritten and deleted, with a real processor and preset box on
 * files in a data root of the test's own. Results are checked on disk, in the preset the box holds
 * as current and in the path the processor keeps. Some tests hand presetFileChosen a file as if a
 * dialog had returned it; others run savePresetAs against the scripted dialog and wait for its
 * effects. Tests that must see a message box use the on-screen fixture, which skips them when
 * there is no display.
 */
#include "EditorTestSupport.h"
#include "FakeSaveDialog.h"
#include "MessageBoxSupport.h"

#include <OnScreenSupport.h>
#include <ScopedDataRoot.h>
#include <TestSupport.h>
#include <controls/ComboboxSubmenu.h>
#include <controls/ControlTestSupport.h>
#include <controls/OrrelLookAndFeel.h>
#include <core/Constants.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/settings/ProductIdentity.h>
#include <editor/PresetFileActions.h>
#include <editor/WindowTexts.h>

#include <gtest/gtest.h>

namespace
{
    using namespace testing_support;

    /** A processor, a preset box on its presets folder and the actions on
        both, in a data root of their own. */
    struct PresetFileActionsTest : ::testing::Test
    {
        PresetFileActionsTest()
        {
            switchNotificationsOff();
            processor = makeProcessor();
            presetBox = std::make_unique<orrel::ComboboxSubmenu> ([this] { return settings.getPresetsFolder(); });
            actions = std::make_unique<PresetFileActions> (*processor, *presetBox, settings);
        }

        ~PresetFileActionsTest() override
        {
            // A test that stops at a failed ASSERT can leave its box open. It is closed here,
            // while the processor, the preset box and the actions still exist, so that it can't be
            // taken for a box of the next test. The messages let each closing finish before the
            // next look.
            while (auto* box = findMessageBox())
            {
                box->exitModalState (0);
                pumpMessages (20);
            }
        }

        juce::File presets() const { return settings.getPresetsFolder(); }

        void select (const juce::File& file) const { presetBox->setCurrentPreset (file.getFullPathName(), false, true); }

        // The trash lies inside the data root, with the moved files in "files" and a record of
        // each in "info".
        juce::File trash (const char* name) const { return root.folder.getChildFile ("Trash").getChildFile (name); }

        // Members are made in this order and destroyed in reverse: the data root is there before
        // the settings and the processor are made, and is the last to go.
        ScopedDataRoot root;
        ProductIdentity settings;
        std::unique_ptr<DriftwellAudioProcessor> processor;
        std::unique_ptr<orrel::ComboboxSubmenu> presetBox;
        // Declared last so that it is destroyed first, before the preset box and the processor it
        // works on.
        std::unique_ptr<PresetFileActions> actions;
    };

    TEST_F (PresetFileActionsTest, DialogStartsAtTheCurrentPresetOnlyOutsideTheFactoryPresets)
    {
        struct Case
        {
            const char* current; // relative to the presets folder; "" for none selected
            bool deletedAfterwards;
            const char* expected; // relative to the presets folder
        };

        // A preset in a factory folder, at any depth and in either letter case tried here, keeps
        // its name but moves to User: "Pads/factory/Warm.vlp" gives "User/Warm.vlp". With nothing
        // selected the name is "New Preset.vlp".
        const Case cases[] {
            { "", false, "User/New Preset.vlp" },
            { "Mine/Warm.vlp", false, "Mine/Warm.vlp" },
            { "Factory/Warm.vlp", false, "User/Warm.vlp" },
            { "Pads/factory/Warm.vlp", false, "User/Warm.vlp" },
            { "Mine/Gone.vlp", true, "User/Gone.vlp" },
        };

        for (const auto& c : cases)
        {
            presetBox->rebuildMenu (true);

            if (juce::String (c.current).isNotEmpty())
            {
                const auto file = writePreset (*processor, c.current);
                select (file);

                // The file goes only after it was selected, so the box still names a preset that
                // no longer exists. Its name is kept and its folder is not: "Mine/Gone.vlp" gives
                // "User/Gone.vlp".
                if (c.deletedAfterwards)
                    file.deleteFile();
            }

            EXPECT_EQ (actions->getInitialPresetFile(), presets().getChildFile (c.expected)) << c.current;
        }
    }

    // This check works on the text of a path alone, so it needs no fixture and no files, and
    // Windows paths can be tried on every platform.
    TEST (PresetFileActionsPaths, FactoryPresetsAreFoundWithEitherSeparator)
    {
        struct Case
        {
            const char* path;
            bool factory;
        };

        // A whole folder name has to match, whatever its case. "Factory Copies" only begins with
        // the word, and in "Factory.vlp" it belongs to the file and not to a folder, so neither
        // counts.
        const Case cases[] {
            { "/data/Velmora/Presets/Driftwell2/Factory/Warm.vlp", true },
            { "C:\\Users\\Public\\Velmora\\Presets\\Driftwell2\\Factory\\Warm.vlp", true },
            { "C:\\Users\\Public\\Velmora\\Presets\\Driftwell2\\Pads\\FACTORY\\Warm.vlp", true },
            { "C:\\Users\\Public\\Velmora\\Presets\\Driftwell2\\Mine\\Warm.vlp", false },
            { "C:\\Users\\Public\\Velmora\\Presets\\Driftwell2\\Factory Copies\\Warm.vlp", false },
            { "/data/Velmora/Presets/Driftwell2/Factory.vlp", false },
        };

        for (const auto& c : cases)
            EXPECT_EQ (PresetFileActions::liesInFactoryPresets (c.path), c.factory) << c.path;
    }

    TEST_F (PresetFileActionsTest, SavedFileBecomesTheCurrentPresetWithTheExtension)
    {
        struct Case
        {
            const char* chosen;
            const char* saved;
        };

        // The extension is added unless it is there already, in either case. In "Take 1.5" the
        // ".5" is part of the name, so the result is "Take 1.5.vlp" and not "Take 1.vlp".
        const Case cases[] {
            { "User/Bright.vlp", "User/Bright.vlp" },
            { "User/Loud", "User/Loud.vlp" },
            { "User/Shout.VLP", "User/Shout.VLP" },
            { "User/Take 1.5", "User/Take 1.5.vlp" },
        };

        for (const auto& c : cases)
        {
            actions->presetFileChosen (presets().getChildFile (c.chosen));

            const auto saved = presets().getChildFile (c.saved);
            EXPECT_TRUE (saved.existsAsFile()) << c.chosen;
            EXPECT_EQ (presetBox->getCurrentPresetName(), saved.getFullPathName());
            EXPECT_EQ (presetBox->getLabel().getText(), saved.getFileNameWithoutExtension());
            EXPECT_EQ (processor->currentPresetPath.get(), saved.getFullPathName());
        }

        // None of the saved names existed before, so no save had a reason to ask about overwriting
        // or to report an error.
        EXPECT_EQ (findMessageBox(), nullptr);
    }

    TEST_F (PresetFileActionsTest, CancelledDialogChangesNothing)
    {
        const auto current = writePreset (*processor, "Mine/Warm.vlp");
        select (current);
        // The path is set by hand so that the box and the processor both start with a known value
        // which a cancel could disturb.
        processor->currentPresetPath.set (current.getFullPathName());

        // An empty file is what the file chooser returns after a cancel.
        actions->presetFileChosen ({});

        EXPECT_EQ (presetBox->getCurrentPresetName(), current.getFullPathName());
        EXPECT_EQ (processor->currentPresetPath.get(), current.getFullPathName());
        EXPECT_EQ (findMessageBox(), nullptr);
    }

    TEST_F (PresetFileActionsTest, DialogStartsInTheUserSubFolderAndLeavesTheWorkingDirectoryAlone)
    {
        struct Case
        {
            const char* current; // relative to the presets folder; "" for none selected
            const char* picked;
            const char* proposedName;
        };

        // The sub-folder does not exist before the first save.
        const Case cases[] {
            { "", "User/Picked.vlp", "New Preset.vlp" },
            { "Factory/Warm.vlp", "User/Other.vlp", "Warm.vlp" },
        };

        // A folder that nothing else here uses, so that any change of the working directory during
        // the save shows up.
        const auto hostFolder = root.folder.getChildFile ("host");
        hostFolder.createDirectory();
        const auto previous = juce::File::getCurrentWorkingDirectory();

        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.current);
            const auto picked = presets().getChildFile (c.picked);
            // The dialog answers without the extension, and the file waited for has it: the answer
            // "User/Picked" must be saved as "User/Picked.vlp". Each row has a program folder of
            // its own, so notes and markers of the row before can't be mistaken for new ones.
            const FakeSaveDialog dialog (root.folder.getChildFile ("programs").getChildFile (c.proposedName), picked.withFileExtension ({}));

            presetBox->rebuildMenu (true);

            if (juce::String (c.current).isNotEmpty())
                select (writePreset (*processor, c.current));

            hostFolder.setAsCurrentWorkingDirectory();
            actions->savePresetAs();
            // Checked as soon as the call returns, without waiting for the answer: the dialog
            // starts in the user's sub-folder, but the host's working directory must not stay
            // changed for that.
            EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), hostFolder);

            // The result is only kept for now. The working directory belongs to the whole process,
            // so it is put back before the checks.
            const auto saved = FakeSaveDialog::waitFor (picked);
            previous.setAsCurrentWorkingDirectory();

            EXPECT_TRUE (saved);
            EXPECT_EQ (processor->currentPresetPath.get(), picked.getFullPathName());

            // It was started in the user's sub-folder, with a name inside it.
            const auto notes = dialog.notes();
            // The first note is the folder the script ran in. The proposed name can therefore be
            // passed without a path, as in "--filename=New Preset.vlp".
            EXPECT_EQ (notes[0], presets().getChildFile ("User").getFullPathName());
            EXPECT_TRUE (notes.contains ("--filename=" + juce::String (c.proposedName)));

            for (const auto& argument : { "--save", "--confirm-overwrite", "--file-filter=*.vlp" })
                EXPECT_TRUE (notes.contains (argument)) << argument;

            EXPECT_TRUE (notes.contains ("--title=" + windowTexts::saveDialogTitle.toString()));
        }
    }

    TEST_F (PresetFileActionsTest, TheUserSubFolderMadeForTheDialogStaysOnlyWhenSomethingIsSavedThere)
    {
        struct Case
        {
            const char* name;
            bool existedBefore;
            const char* answer; // relative to the presets folder; "" for a cancel, nullptr for none
            bool remains;
            const char* menu;
        };

        // With no preset selected the dialog starts in the sub-folder, which
        // does not exist before the first save.
        const Case cases[] {
            { "a cancel", false, "", false, "Open presets folder=99999" },
            { "the editor closed while the dialog is open", false, nullptr, false, "Open presets folder=99999" },
            { "a save into it", false, "User/Picked.vlp", true, "User[Picked=1*] | Open presets folder=99999" },
            { "a save elsewhere", false, "Mine/Other.vlp", false, "Mine[Other=1*] | Open presets folder=99999" },
            { "a cancel when it was there before", true, "", true, "User[] | Open presets folder=99999" },
        };

        const auto user = presets().getChildFile ("User");

        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.name);

            if (c.existedBefore)
                user.createDirectory();

            // No value keeps the dialog open, an empty file is a cancel and anything else is the
            // path to answer with. The null pointer is sorted out first, since as text it could
            // not be told from the empty string of a cancel.
            const auto answer = c.answer == nullptr                 ? std::optional<juce::File>()
                                : juce::String (c.answer).isEmpty() ? juce::File()
                                                                    : presets().getChildFile (c.answer);
            const FakeSaveDialog dialog (root.folder.getChildFile ("programs").getChildFile (c.name), answer);

            presetBox->rebuildMenu (true);
            actions->savePresetAs();

            if (c.answer == nullptr)
            {
                // The script must have run before the actions are replaced, or there would be no
                // notes to check below.
                ASSERT_TRUE (dialog.waitUntilStarted());
                // Destroying the old actions stands for closing the editor. That alone must clear
                // away the folder made for the dialog, as no answer ever comes.
                actions = std::make_unique<PresetFileActions> (*processor, *presetBox, settings);
            }
            else
            {
                ASSERT_TRUE (dialog.waitUntilAnswered());
            }

            // The framework hands the answer on once it has seen the program
            // end: what a save writes, and the folder's end, come with it.
            const auto saved = answer.has_value() && *answer != juce::File() ? *answer : juce::File();
            // Both conditions are needed. In the row that saves into the folder it exists from the
            // start, so only the file shows that the save is done; in the row that saves elsewhere
            // the folder also has to go.
            EXPECT_TRUE (FakeSaveDialog::waitUntil ([&] { return user.isDirectory() == c.remains && (saved == juce::File() || saved.existsAsFile()); }));
            // The note proves that the folder was there when the dialog started, even in the rows
            // where it is gone by now.
            EXPECT_EQ (dialog.notes()[0], user.getFullPathName()) << "the dialog started inside it";
            EXPECT_EQ (user.isDirectory(), c.remains);

            presetBox->rebuildMenu (false);
            EXPECT_EQ (describeMenu (presetBox->getMenu()), juce::String (c.menu));

            // The next row must start without either folder; a row that needs User beforehand
            // makes it itself.
            for (const auto& folder : { "User", "Mine" })
                presets().getChildFile (folder).deleteRecursively();
        }
    }

    //==============================================================================
    struct OnScreenPresetFileActionsTest : PresetFileActionsTest
    {
        void SetUp() override
        {
            // A skip in SetUp keeps the test body from running, but the fixture is still
            // constructed and destroyed.
            if (! hasDisplay())
                GTEST_SKIP() << "message boxes need a display";
        }

        /** The box now open, which must be drawn by the product's look-and-feel. */
        juce::AlertWindow* openBox() const
        {
            auto* box = findMessageBox();

            // ASSERT works only in functions that return void, so a missing box is returned as
            // null and the callers assert on it.
            if (box != nullptr)
            {
                EXPECT_EQ (&box->getLookAndFeel(), static_cast<juce::LookAndFeel*> (processor->lookAndFeel.get()));
            }

            return box;
        }
    };

    TEST_F (OnScreenPresetFileActionsTest, FailedSaveShowsExactlyTheErrorText)
    {
        const auto current = writePreset (*processor, "Mine/Warm.vlp");
        select (current);
        processor->currentPresetPath.set (current.getFullPathName());

        // A file where the chosen file's folder should be.
        presets().getChildFile ("Blocked").replaceWithText ("not a folder");
        const auto chosen = presets().getChildFile ("Blocked/New.vlp");
        // The same save is first made directly, to learn the error text. It fails because
        // "Blocked" is a file, so it leaves nothing behind that could change the outcome of the
        // second try.
        const auto expectedError = processor->savePresetFile (chosen);
        ASSERT_TRUE (expectedError.isNotEmpty());

        actions->presetFileChosen (chosen);

        auto* box = openBox();
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getName(), windowTexts::saveErrorTitle.toString());
        EXPECT_EQ (messageOf (*box), expectedError);
        EXPECT_EQ (box->getAlertType(), juce::MessageBoxIconType::NoIcon);
        EXPECT_EQ (box->getNumButtons(), 1);
        // A failed save must leave the earlier preset current in both places.
        EXPECT_EQ (presetBox->getCurrentPresetName(), current.getFullPathName());
        EXPECT_EQ (processor->currentPresetPath.get(), current.getFullPathName());

        answer (*box, "OK");
        EXPECT_EQ (findMessageBox(), nullptr);
    }

    TEST_F (OnScreenPresetFileActionsTest, AddedExtensionAsksBeforeOverwriting)
    {
        const auto existing = presets().getChildFile ("User/Loud.vlp");
        // This also makes the User folder, which does not exist yet.
        existing.create();
        existing.replaceWithText ("older");
        const auto pathBefore = processor->currentPresetPath.get();

        // Cancel has to come first: it leaves the older text in place, so the round with OK still
        // finds a file to ask about.
        for (const auto* button : { "Cancel", "OK" })
        {
            // The name chosen is "Loud", which does not exist, so a dialog would have had nothing
            // to confirm. Only the added extension leads to the existing "Loud.vlp", and the
            // question has to name that file.
            actions->presetFileChosen (presets().getChildFile ("User/Loud"));

            auto* box = openBox();
            ASSERT_NE (box, nullptr);
            EXPECT_EQ (box->getName(), windowTexts::overwriteTitle.toString());
            EXPECT_EQ (messageOf (*box), windowTexts::overwriteQuestion.toString() + "Loud.vlp?");
            answer (*box, button);

            if (juce::String (button) == "Cancel")
            {
                EXPECT_EQ (existing.loadFileAsString(), "older");
                EXPECT_EQ (processor->currentPresetPath.get(), pathBefore);
            }
        }

        // A saved preset has replaced the text, which shows that OK went through with the save.
        EXPECT_NE (existing.loadFileAsString(), "older");
        EXPECT_EQ (processor->currentPresetPath.get(), existing.getFullPathName());
        EXPECT_EQ (presetBox->getCurrentPresetName(), existing.getFullPathName());
    }

    TEST_F (OnScreenPresetFileActionsTest, DeleteTrashesTheFileAskedAbout)
    {
        enum class Step
        {
            confirm,
            cancel,
            moveSelectionThenConfirm,
            closeThenConfirm
        };

        struct Case
        {
            Step step;
            bool trashed;
        };

        // The file named in the question is the one that goes, even if another is selected before
        // the answer. Once the actions are destroyed, an OK in the box they left open must delete
        // nothing.
        const Case cases[] {
            { Step::confirm, true },
            { Step::cancel, false },
            { Step::moveSelectionThenConfirm, true },
            { Step::closeThenConfirm, false },
        };

        for (const auto& c : cases)
        {
            // Without this, "Warm.2.vlp" from an earlier row would still be in the trash and the
            // name expected below would be taken.
            trash ("files").deleteRecursively();
            trash ("info").deleteRecursively();

            // An older copy in the trash holds the name.
            trash ("files").getChildFile ("Warm.vlp").create();

            const auto warm = writePreset (*processor, "Mine/Warm.vlp");
            const auto other = writePreset (*processor, "Mine/Other.vlp");
            select (warm);
            processor->currentPresetPath.set (warm.getFullPathName());

            actions->confirmDeletePreset();

            auto* box = openBox();
            ASSERT_NE (box, nullptr);
            EXPECT_EQ (box->getName(), windowTexts::deleteTitle.toString());
            EXPECT_EQ (messageOf (*box), windowTexts::deleteQuestion.toString() + "Warm?");
            EXPECT_EQ (box->getAlertType(), juce::MessageBoxIconType::QuestionIcon);

            if (c.step == Step::moveSelectionThenConfirm)
                select (other);

            // The box stays open without the actions that asked, so the answer below comes after
            // their end.
            if (c.step == Step::closeThenConfirm)
                actions.reset();

            answer (*box, c.step == Step::cancel ? "Cancel" : "OK");

            // The file must be gone exactly when it was trashed, hence the unequal comparison.
            EXPECT_NE (warm.existsAsFile(), c.trashed);
            EXPECT_TRUE (other.existsAsFile());
            // "Warm.vlp" is taken in the trash, so the moved file becomes "Warm.2.vlp". Its record
            // has the same name with ".trashinfo" added, while the path inside it is still the
            // original one.
            EXPECT_EQ (trash ("files").getChildFile ("Warm.2.vlp").existsAsFile(), c.trashed);

            const auto record = trash ("info").getChildFile ("Warm.2.vlp.trashinfo");
            EXPECT_EQ (record.existsAsFile(), c.trashed);

            if (c.trashed)
            {
                EXPECT_TRUE (record.loadFileAsString().startsWith ("[Trash Info]\nPath=" + warm.getFullPathName() + "\nDeletionDate="));
                // The box ends with no current preset, even in the row where "Other" had been
                // selected before the answer.
                EXPECT_EQ (presetBox->getCurrentPresetName(), juce::String());
            }

            // The processor keeps the path in every row, whether or not the file is still there.
            EXPECT_EQ (processor->currentPresetPath.get(), warm.getFullPathName());

            if (actions == nullptr)
                actions = std::make_unique<PresetFileActions> (*processor, *presetBox, settings);

            // In the trashed rows this file is already gone, and deleting it again does no harm.
            warm.deleteFile();
            other.deleteFile();
        }
    }

    TEST_F (OnScreenPresetFileActionsTest, DeleteWithoutASelectionTrashesNothingButRebuildsTheMenu)
    {
        // The presets folder is still empty, so this menu uses no item id and the next one stays
        // at 1.
        presetBox->rebuildMenu (false);
        actions->confirmDeletePreset();

        auto* box = openBox();
        ASSERT_NE (box, nullptr);
        // With nothing selected there is no name to insert, so the question mark follows the text
        // directly.
        EXPECT_EQ (messageOf (*box), windowTexts::deleteQuestion.toString() + "?");

        writePreset (*processor, "Added.vlp");
        answer (*box, "OK");

        // Even the folder for the records was not made, so the trash was never used.
        EXPECT_FALSE (trash ("info").exists());
        // The menu is rebuilt with a delay, so right after the answer it is still the old one.
        // Once the delay and a margin of 200 ms have passed, the added preset has taken id 1 and
        // the next is 2.
        EXPECT_EQ (presetBox->getNextItemId(), 1);

        // The rebuilt menu lists the preset added while the box was open.
        pumpMessages (orrel::ComboboxSubmenu::deferredRebuildMs + 200);
        EXPECT_EQ (presetBox->getNextItemId(), 2);
    }
}
