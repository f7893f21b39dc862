/*
 * Runs a preset drop-down against real files in a temporary data root and compares its menu,
 * label, current id and change count with what is expected. One fixture calls the box directly;
 * the other puts it in an on-screen window and clicks it, and both take their folder, box and
 * counter from PresetBoxParts. Files are added first and the menu is built afterwards, by
 * setCurrentPreset or rebuildMenu, since a menu lists what its last build found. Change messages
 * come through the message loop, so counts are compared after pumping.
 */
#include "ControlTestSupport.h"
#include "OnScreenControlWindow.h"
#include "RecordingOpener.h"

#include <ScopedDataRoot.h>
#include <TestSupport.h>
#include <controls/ComboboxSubmenu.h>
#include <controls/ExternalOpener.h>
#include <controls/PresetFolderScan.h>
#include <core/settings/ProductIdentity.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
    using namespace testing_support;
    using Box = orrel::ComboboxSubmenu;

    /** The product's presets folder in a fresh data root, filled by the test. */
    struct PresetsFolder
    {
        // Missing parent folders are created along the way, so "Bank 10/x.vlp" needs no addFolder
        // first.
        juce::File add (const juce::String& path) const
        {
            const auto file = folder.getChildFile (path);
            file.create();
            return file;
        }

        juce::File addFolder (const juce::String& path) const
        {
            const auto made = folder.getChildFile (path);
            made.createDirectory();
            return made;
        }

        void link (const juce::String& path, const juce::File& target) const
        {
            // The call is made on the target and takes the link's own place as its argument. A
            // failed assertion leaves just this helper: the test counts as failed but runs on.
            ASSERT_TRUE (target.createSymbolicLink (folder.getChildFile (path), true));
        }

        juce::String pathOf (const juce::String& relative) const { return folder.getChildFile (relative).getFullPathName(); }

        // Declared before folder, as members are built in order: the path has to be looked up with
        // the data root already in place.
        const ScopedDataRoot root;
        const juce::File folder = ProductIdentity().getPresetsFolder();
    };

    /** A drop-down set up as the plug-in window sets it up: the presets folder
        from the settings store. */
    struct PresetBoxParts
    {
        PresetBoxParts()
        {
            box.setSize (202, 25);
            box.addChangeListener (&changes);
        }

        /** A tree with most of what a user's folder may hold. */
        void fillTree()
        {
            // "Bank 10" is created before "Bank 9" and a plain text sort would also put it first,
            // so "Bank 9" leads the menu only if numbers in names are compared as numbers.
            presets.add ("Bank 10/x.vlp");
            presets.add ("Bank 9/y.vlp");
            presets.add ("Deep/Inner/z.vlp");
            presets.add ("Deep/notes.txt");
            presets.addFolder ("Empty");
            // This name is nothing but the extension and is listed whole. The next two check that
            // "a.b" loses only its last part and that an upper-case extension counts as well.
            presets.add (".vlp");
            presets.add ("a.b.vlp");
            presets.add ("a2.VLP");
            presets.add ("a10.vlp");
            presets.add ("readme.txt");

            // A link to a folder elsewhere shows as its target; one to an
            // ancestor is not followed again.
            const auto outside = presets.root.folder.getChildFile ("elsewhere/Outside");
            outside.getChildFile ("o.vlp").create();
            presets.link ("Shortcut", outside);
            presets.link ("Deep/Inner/Up", presets.folder.getChildFile ("Deep"));
        }

        /** Steps, pumping after each so that every change message arrives. */
        void step (const std::function<void()>& action)
        {
            action();
            pumpMessages (10);
        }

        // Built before the box and destroyed after it, so the data root is there for the box's
        // whole life.
        const PresetsFolder presets;
        Box box { [] { return ProductIdentity().getPresetsFolder(); } };
        ChangeCounter changes;
    };

    struct PresetBox : ::testing::Test
        , PresetBoxParts
    {
    };
}

// Ids run from 1 through the whole tree in the order shown, and folders take none. Leaving a
// folder out therefore moves the later ids down: without Inner's "z", "o" goes from 4 to 3.
TEST_F (PresetBox, TheMenuNestsTheTreeDepthFirstInNameOrder)
{
    fillTree();

    struct Case
    {
        const char* name;
        std::function<void (Box&)> setUp;
        const char* menu;
    };

    const juce::String open = "| Open presets folder=99999";
    // Excluded names must match whole and in case: "bank 9" and "Bank" remove nothing, while Deep
    // stays, empty, once Inner is left out. With onlyFoldersWithPresets a folder needs a preset
    // directly inside it, so Deep goes together with its Inner. Root folders add their contents
    // without an entry of their own, and the files lying in the presets folder itself are then not
    // listed.
    const Case cases[] = {
        { "everything", [] (Box&) {}, "Bank 9[y=1] Bank 10[x=2] Deep[Inner[z=3]] Empty[] Outside[o=4] .vlp=5 a.b=6 a2=7 a10=8" },
        { "exact names left out",
          [] (Box& b) { b.excludedFolderNames = { "Empty", "bank 9", "Bank", "Inner" }; },
          "Bank 9[y=1] Bank 10[x=2] Deep[] Outside[o=3] .vlp=4 a.b=5 a2=6 a10=7" },
        { "only folders with presets",
          [] (Box& b) { b.onlyFoldersWithPresets = true; },
          "Bank 9[y=1] Bank 10[x=2] Outside[o=3] .vlp=4 a.b=5 a2=6 a10=7" },
        { "roots in their order",
          [this] (Box& b) { b.rootFolders = { presets.pathOf ("Bank 10"), presets.pathOf ("Deep") }; },
          "x=1 Inner[z=2]" },
        { "an override",
          [this] (Box& b) { b.presetsFolderOverride = presets.pathOf ("Bank 10"); },
          "x=1" },
        { "a missing folder",
          [this] (Box& b) { b.presetsFolderOverride = presets.pathOf ("missing"); },
          "" },
    };

    for (const auto& c : cases)
    {
        // A new box for each case, so that no setting carries over to the next.
        Box fresh { [] { return ProductIdentity().getPresetsFolder(); } };
        c.setUp (fresh);
        fresh.rebuildMenu (false);

        // With no presets there is nothing to separate, so the leading "| " is cut off and the
        // open item stands alone.
        const auto expected = juce::String (c.menu).isEmpty() ? open.substring (2) : c.menu + (" " + open);
        EXPECT_EQ (describeMenu (fresh.getMenu()), expected) << c.name;
    }
}

TEST_F (PresetBox, StepsWrapAroundAndEachChoiceIsAnnounced)
{
    for (const auto* name : { "a.vlp", "b.vlp", "c.vlp" })
        presets.add (name);

    box.setCurrentPreset (presets.pathOf ("c.vlp"), false, true);
    EXPECT_EQ (box.getCurrentItemId(), 3);
    EXPECT_EQ (changes.count, 0) << "showing a preset announces nothing";

    // "c" is id 3, the last, so next wraps to 1; the previous step below wraps from 1 back to 3.
    step ([this] { box.selectNextPreset(); });
    EXPECT_EQ (box.getCurrentPresetName(), presets.pathOf ("a.vlp"));
    EXPECT_EQ (box.getLabel().getText(), "a");
    EXPECT_EQ (describeMenu (box.getMenu()), "a=1* b=2 c=3 | Open presets folder=99999");

    step ([this] { box.selectPreviousPreset(); });
    EXPECT_EQ (box.getCurrentItemId(), 3);

    step ([this] { box.selectPresetById (2); });
    EXPECT_EQ (box.getLabel().getText(), "b");
    EXPECT_EQ (changes.count, 3);

    // After a deferred rebuild nothing is current: next names id 0, previous
    // the last one.
    box.rebuildMenu (true);
    EXPECT_EQ (box.getCurrentPresetName(), "");
    // The deferred rebuild has set the id to -1, so next gives 0, which names no preset. Both
    // steps together pump about 20 ms, well short of the second the rebuild waits, so the old
    // three-item menu still applies. They are announced too, which takes the count from 3 to 5.
    step ([this] { box.selectNextPreset(); });
    EXPECT_EQ (box.getCurrentItemId(), 0);
    EXPECT_EQ (box.getLabel().getText(), "");
    step ([this] { box.selectPreviousPreset(); });
    EXPECT_EQ (box.getCurrentItemId(), 3);
    EXPECT_EQ (changes.count, 5);
}

TEST_F (PresetBox, StepsInAnEmptyFolderNameNothingButAreAnnounced)
{
    box.setCurrentPreset ({}, false, true);
    EXPECT_EQ (describeMenu (box.getMenu()), "Open presets folder=99999");

    for (auto stepOnce : { &Box::selectNextPreset, &Box::selectPreviousPreset })
    {
        // Compared with the count before the step, so each direction has to announce once on its
        // own.
        const auto before = changes.count;
        step ([&] { (box.*stepOnce)(); });
        EXPECT_EQ (box.getCurrentPresetName(), "");
        EXPECT_EQ (box.getLabel().getText(), "");
        EXPECT_EQ (changes.count, before + 1);
    }
}

TEST_F (PresetBox, OnlyAnAbsolutePathToAnExistingFileNamesAPreset)
{
    presets.add ("a.vlp");
    presets.add ("b.vlp");
    // A real file outside the presets folder, so no menu item stands for it.
    const auto unlisted = presets.root.folder.getChildFile ("other.vlp");
    unlisted.create();

    // A file called "Default" where the host happens to run.
    const auto previousWorkingFolder = juce::File::getCurrentWorkingDirectory();
    presets.add ("Default");
    ASSERT_TRUE (presets.folder.setAsCurrentWorkingDirectory());

    struct Case
    {
        juce::String text;
        bool textOnly;
        juce::String label;
        int id;
    };

    // Three outcomes are told apart. A listed file gets its own id, 2 for "b". Text that is not an
    // absolute path to an existing file gets id 1, even if a file of that name lies in the working
    // folder, and so does the path of a folder. An existing file that the menu does not list gets
    // id 0. The label is cut to the bare name except in the text-only case, which keeps its slash
    // and extension.
    const Case cases[] = {
        { presets.pathOf ("b.vlp"), false, "b", 2 },
        { "Init", false, "Init", 1 },
        { "init", false, "init", 1 },
        { "Default", false, "Default", 1 },
        { "b.vlp", false, "b", 1 },
        { "~/b.vlp", false, "b", 1 },
        { presets.pathOf ("Shortcut.vlp"), false, "Shortcut", 1 },
        { presets.folder.getFullPathName(), false, orrel::cutPresetName (presets.folder.getFullPathName()), 1 },
        { "A text/shown.vlp", true, "A text/shown.vlp", 1 },
        { unlisted.getFullPathName(), false, "other", 0 },
    };

    box.setCurrentPreset ("Init", false, true);

    for (const auto& c : cases)
    {
        box.setCurrentPreset (c.text, c.textOnly, true);
        EXPECT_EQ (box.getLabel().getText(), c.label) << c.text;
        EXPECT_EQ (box.getCurrentItemId(), c.id) << c.text;
    }

    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow. The checks above are EXPECTs, which do not leave the test early.
    previousWorkingFolder.setAsCurrentWorkingDirectory();
    EXPECT_EQ (changes.count, 0);
}

TEST_F (PresetBox, AFileGoneBeforeItsChoiceLeavesNothingCurrent)
{
    for (const auto* name : { "a.vlp", "b.vlp", "c.vlp" })
        presets.add (name);

    box.setCurrentPreset ({}, false, true);

    // Another instance deletes "a" while this menu still lists it as id 1.
    presets.folder.getChildFile ("a.vlp").deleteFile();
    step ([this] { box.selectPresetById (1); });

    EXPECT_EQ (box.getCurrentPresetName(), "") << "id 1 now names b, which was not chosen";
    EXPECT_EQ (box.getLabel().getText(), "a");
    // The choice has rebuilt the menu: "b" and "c" now hold ids 1 and 2, so the next free one is
    // 3.
    EXPECT_EQ (box.getNextItemId(), 3);
    EXPECT_EQ (changes.count, 1);
}

TEST_F (PresetBox, ADeferredRebuildWaitsASecondAfterTheLastRequest)
{
    presets.add ("a.vlp");
    presets.add ("b.vlp");
    box.setCurrentPreset (presets.pathOf ("b.vlp"), false, true);
    presets.folder.getChildFile ("a.vlp").deleteFile();

    // The old menu stays in place while the rebuild is pending, but its current id and tick are
    // dropped at once.
    box.rebuildMenu (true);
    EXPECT_EQ (box.getCurrentItemId(), -1) << "at once";
    pumpMessages (500);
    // Asked again after 500 ms. A wait counted from the first request would be over about when the
    // next check runs; counted from this one it is half done, and the 700 ms pumped later bring it
    // to 1200.
    box.rebuildMenu (true);
    pumpMessages (500);
    EXPECT_EQ (describeMenu (box.getMenu()), "a=1 b=2 | Open presets folder=99999") << "the wait started again";

    pumpMessages (700);
    EXPECT_EQ (describeMenu (box.getMenu()), "b=1 | Open presets folder=99999");
    EXPECT_FALSE (box.isTimerRunning());
    EXPECT_EQ (changes.count, 0);
}

TEST_F (PresetBox, OpenPresetsFolderShowsTheFolderItselfAndChangesNothing)
{
    presets.add ("a.vlp");
    box.setCurrentPreset (presets.pathOf ("a.vlp"), false, true);

    // A folder name that a shell would run.
    const auto odd = presets.addFolder ("My \"$(touch ran)\" `touch ran`");
    // Set after the menu was built and without a rebuild, so the folder to open is taken from the
    // present setting while the current preset stays.
    box.presetsFolderOverride = odd.getFullPathName();
    // Has to exist before the step, since the opener that the test program installs fails any test
    // that reaches it.
    RecordingOpener opener;

    step ([this] { box.selectPresetById (Box::openFolderItemId); });

    ASSERT_EQ (opener.folders.size(), 1);
    EXPECT_EQ (opener.folders[0], odd);
    // The command is a list of arguments and the path is one element of it, with its spaces,
    // quotes and backticks unchanged.
    EXPECT_EQ (orrel::getSystemOpenCommand (odd.getFullPathName()), juce::StringArray ("xdg-open", odd.getFullPathName()));
    EXPECT_EQ (box.getCurrentItemId(), 1);
    EXPECT_EQ (box.getLabel().getText(), "a");
    EXPECT_EQ (changes.count, 0);
}

TEST_F (PresetBox, ThePressGoesToOnClickWhenSetAndTheLabelTakesNoClicks)
{
    int clicks = 0;
    box.onClick = [&] { ++clicks; };

    SyntheticMouse mouse (box);
    mouse.click (juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (clicks, 1);

    const auto& label = box.getLabel();
    // getComponentAt finds visible components only, and a component starts out hidden. The label
    // covers the whole box, so getting the box back shows that the label lets clicks through.
    box.setVisible (true);
    EXPECT_EQ (box.getComponentAt (box.getLocalBounds().getCentre()), &box);
    EXPECT_EQ (label.getBounds(), box.getLocalBounds());
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (label.getFont().getHeight(), 14.0f);
    EXPECT_FALSE (label.getFont().isBold());
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colour (0xffd2d2d2));
    EXPECT_EQ (box.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
}

//==============================================================================
namespace
{
    /** The drop-down in the plug-in window's place, its menu drawn by the library. */
    struct OnScreenPresetBox : OnScreenControlWindow
        , PresetBoxParts
    {
        OnScreenPresetBox()
        {
            window.addAndMakeVisible (box);
            box.setTopLeftPosition (242, 9);
            box.setMenuLookAndFeel (&lookAndFeel);
        }

        ~OnScreenPresetBox() override
        {
            // This body runs before either base is destroyed, so the box lets go of the
            // look-and-feel and the window while they still exist.
            box.setMenuLookAndFeel (nullptr);
            window.removeChildComponent (&box);
        }
    };
}

namespace
{
    /** The drop-down's label and menu in a look-and-feel other than its window's. */
    struct OnScreenPresetBoxInItsOwnLook : OnScreenPresetBox
    {
        // The base constructor has already set the window's look-and-feel; this call replaces it.
        OnScreenPresetBoxInItsOwnLook() { box.setMenuLookAndFeel (&menuLookAndFeel); }
        // menuLookAndFeel is a member of this class and is gone by the time the base destructor
        // runs, so the box must drop it here.
        ~OnScreenPresetBoxInItsOwnLook() override { box.setMenuLookAndFeel (nullptr); }

        orrel::OrrelLookAndFeel menuLookAndFeel { productWithPadlocks ({ makeFilmstrip (1, 64, 64), {}, {} }) };
    };
}

TEST_F (OnScreenPresetBoxInItsOwnLook, TheMenuIsDrawnByTheLookAndFeelItWasGiven)
{
    presets.add ("a.vlp");
    box.setCurrentPreset ({}, false, true);
    ASSERT_EQ (&box.getLookAndFeel(), &lookAndFeel) << "the window's";

    // Shown twice, so that a look-and-feel lost after the first menu would be noticed.
    for (int showing = 1; showing <= 2; ++showing)
    {
        auto* menu = clickForMenu (box, window, juce::ModifierKeys::leftButtonModifier);
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (&menu->getLookAndFeel(), &menuLookAndFeel) << "showing " << showing;
        EXPECT_EQ (&box.getLabel().getLookAndFeel(), &menuLookAndFeel);

        // The menu has to be gone before the next click, because clickForMenu finds a new menu by
        // the window's number of children.
        pressKey (*menu, juce::KeyPress::escapeKey);
        pumpMessages (20);
    }
}

TEST_F (OnScreenPresetBox, AnyButtonOpensTheMenuAtTheBoxesWidth)
{
    presets.add ("a.vlp");
    box.setCurrentPreset ({}, false, true);

    for (auto buttons : { juce::ModifierKeys::leftButtonModifier, juce::ModifierKeys::rightButtonModifier, juce::ModifierKeys::middleButtonModifier })
    {
        auto* menu = clickForMenu (box, window, buttons);
        ASSERT_NE (menu, nullptr);
        // A lower bound, as the item texts may need more room than the box has.
        EXPECT_GE (menu->getWidth(), box.getWidth());
        ASSERT_GT (menu->getNumChildComponents(), 0);
        EXPECT_EQ (menu->getChildComponent (0)->getHeight(), 24);

        pressKey (*menu, juce::KeyPress::escapeKey);
        pumpMessages (20);
    }

    EXPECT_EQ (changes.count, 0) << "a dismissed menu chooses nothing";
}

TEST_F (OnScreenPresetBox, AChoiceFromAMenuShownBeforeARebuildNamesTheFileItShowed)
{
    for (const auto* name : { "a.vlp", "b.vlp", "c.vlp" })
        presets.add (name);

    box.setCurrentPreset ({}, false, true);
    auto* menu = clickForMenu (box, window, juce::ModifierKeys::leftButtonModifier);
    ASSERT_NE (menu, nullptr);

    // "a" is deleted and the deferred build runs while the menu is open: "b"
    // is id 1 from then on, and id 2 names "c".
    presets.folder.getChildFile ("a.vlp").deleteFile();
    box.rebuildMenu (false);

    // The open menu keeps the rows it was shown with, so the first key marks "a" and the second
    // "b", whose id there is still 2.
    pressKey (*menu, juce::KeyPress::downKey);
    pressKey (*menu, juce::KeyPress::downKey);
    pressKey (*menu, juce::KeyPress::returnKey);
    pumpMessages (20);

    EXPECT_EQ (box.getCurrentPresetName(), presets.pathOf ("b.vlp"));
    EXPECT_EQ (box.getCurrentItemId(), 1);
    EXPECT_EQ (changes.count, 1);
}
