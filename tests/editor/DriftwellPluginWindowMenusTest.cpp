/*
 * Reads the options menu and the links menu of a real editor window and checks their texts, ticks,
 * icons and actions. Most tests need no display: optionsMenu() rebuilds the menu, itemOf() finds
 * an item by its text, and choose() calls that item's action directly. The outcome is then read
 * back from the processor, the stored settings, the editor or a RecordingOpener. The second
 * fixture puts the same editor on a desktop window, for tests that open menus with clicks and keys
 * or wait for the message queue. There the order of pumping messages, removing the desktop window
 * and closing the editor decides what a test proves.
 */
#include "EditorTestSupport.h"

#include <OnScreenSupport.h>
#include <controls/ControlTestSupport.h>
#include <controls/RecordingOpener.h>
#include <core/Constants.h>
#include <core/settings/ProductIdentity.h>
#include <editor/WindowTexts.h>

#include <gtest/gtest.h>

namespace
{
    using namespace testing_support;

    /** The window of a real editor, with its menus read item by item. */
    struct WindowMenusTest : ::testing::Test
        , EditorFixture
    {
        WindowMenusTest()
        {
            processor = makeProcessor();
            open();
        }

        /** The options menu as built now. */
        const juce::PopupMenu& optionsMenu() const
        {
            // Building on every call is what lets ticked() see a change made just before it. An
            // item pointer from an earlier call should be used before the next optionsMenu(),
            // ticked() or choose(), since those build the menu again.
            window().buildOptionsMenu();
            return window().getOptionsMenu();
        }

        /** The item of a menu or its sub-menus with this text. */
        static const juce::PopupMenu::Item* itemOf (const juce::PopupMenu& menu, const juce::String& text)
        {
            // The second argument makes the iterator enter sub-menus, so the size and state items
            // are found without naming their parent. The first match wins, and the pointer leads
            // into the menu itself, so it is good for no longer than that menu's items.
            for (juce::PopupMenu::MenuItemIterator iterator (menu, true); iterator.next();)
                if (iterator.getItem().text == text)
                    return &iterator.getItem();

            return nullptr;
        }

        /** Runs the action of the options item with this text, as a choice does. */
        void choose (const juce::String& text) const
        {
            const auto* item = itemOf (optionsMenu(), text);
            // A failed ASSERT leaves choose() but not the test that called it. The failure is
            // recorded and the test carries on as if nothing had been chosen.
            ASSERT_NE (item, nullptr) << text;
            ASSERT_TRUE (item->action != nullptr) << text;
            item->action();
        }

        bool ticked (const juce::String& text) const
        {
            // False means either unticked or not found, so an EXPECT_FALSE on this does not prove
            // that the item exists.
            const auto* item = itemOf (optionsMenu(), text);
            return item != nullptr && item->isTicked;
        }
    };

    TEST_F (WindowMenusTest, OptionsMenuItemsInTheirOrder)
    {
        using namespace windowTexts;

        // One string pins the order, the nesting and the ticks together, so adding or moving an
        // item fails here. The texts come from windowTexts, so the expected string follows when
        // one is reworded there. The single star stands at the normal size, the item that is
        // ticked at a scale of 1.0.
        const auto expected = limiterItem.toString() + "=-1 | "
                              + windowSizeMenu.toString() + "[" + smallSizeItem.toString() + "=-1 " + normalSizeItem.toString() + "=-1* " + largeSizeItem.toString() + "=-1] "
                              + stateMenu.toString() + "[" + copyStateItem.toString() + "=-1 " + pasteStateItem.toString() + "=-1] | "
                              + notificationsItem.toString() + "=-1 " + leftHandedItem.toString() + "=-1 " + openGLItem.toString() + "=-1 | "
                              + manualItem.toString() + "=-1 " + aboutItem.toString() + "=-1";

        // The test root has notifications switched off.
        EXPECT_EQ (describeMenu (optionsMenu()), expected);
    }

    // At most one size is ticked. Small covers 0.5 to 0.98, normal 0.99 to 1.01, and large
    // everything above 1.01 up to 2.0, with the end values included. Outside 0.5 to 2.0 no size is
    // ticked. The row with 1.0100001 shows that large begins directly after 1.01, without a gap.
    TEST_F (WindowMenusTest, WindowSizeTicksMeetAtTheirEdges)
    {
        struct Case
        {
            double scale;
            bool small, normal, large;
        };

        const Case cases[] {
            { 0.49, false, false, false },
            { 0.5, true, false, false },
            { 0.98, true, false, false },
            { 0.99, false, true, false },
            { 1.0, false, true, false },
            { 1.01, false, true, false },
            { 1.0100001, false, false, true },
            { 2.0, false, false, true },
            { 2.01, false, false, false },
        };

        for (const auto& c : cases)
        {
            // Writing the scale straight into the processor leaves the editor's size alone, so the
            // ticks are shown to follow the stored number and not the bounds.
            processor->windowScale.store (c.scale);
            EXPECT_EQ (ticked (windowTexts::smallSizeItem.toString()), c.small) << c.scale;
            EXPECT_EQ (ticked (windowTexts::normalSizeItem.toString()), c.normal) << c.scale;
            EXPECT_EQ (ticked (windowTexts::largeSizeItem.toString()), c.large) << c.scale;
        }
    }

    TEST_F (WindowMenusTest, WindowSizesResizeTheEditorAndAreStoredAtOnce)
    {
        struct Case
        {
            juce::String item;
            double scale;
            int width, height;
        };

        // The sizes are the scale times 700 by 340: 0.75 gives 525 by 255 and 1.25 gives 875 by
        // 425. Normal comes last because the window already opens at that size, so choosing it
        // first could pass without any change. The three scales are exact in binary, which is why
        // plain equality works below.
        const Case cases[] {
            { windowTexts::smallSizeItem.toString(), 0.75, 525, 255 },
            { windowTexts::largeSizeItem.toString(), 1.25, 875, 425 },
            { windowTexts::normalSizeItem.toString(), 1.0, 700, 340 },
        };

        for (const auto& c : cases)
        {
            choose (c.item);
            EXPECT_EQ (editor->getWidth(), c.width) << c.item;
            EXPECT_EQ (editor->getHeight(), c.height) << c.item;
            EXPECT_EQ (processor->windowScale.load(), c.scale) << c.item;
            // Read while the editor is still open, so a scale that was written only on closing
            // would fail here.
            EXPECT_EQ (storedScale(), c.scale) << c.item;
        }
    }

    TEST_F (WindowMenusTest, LimiterFlipsAndIsNotStored)
    {
        // The text of both settings files is joined and compared as a whole, so a write under any
        // key would show. A file that does not exist reads as an empty string and needs no special
        // case.
        const auto settingsBefore = juce::File (ProductIdentity().getGlobalSettingsFile()).loadFileAsString()
                                    + juce::File (ProductIdentity().getProductSettingsFile()).loadFileAsString();

        // The limiter starts off, so the first choice turns it on and the second turns it off
        // again.
        for (const auto expected : { true, false })
        {
            choose (windowTexts::limiterItem.toString());
            EXPECT_EQ (processor->limiterEnabled.load(), expected);
            EXPECT_EQ (ticked (windowTexts::limiterItem.toString()), expected);
        }

        EXPECT_EQ (juce::File (ProductIdentity().getGlobalSettingsFile()).loadFileAsString()
                       + juce::File (ProductIdentity().getProductSettingsFile()).loadFileAsString(),
                   settingsBefore);
    }

    TEST_F (WindowMenusTest, NotificationsItemStoresTheOppositeOfWhatItShowed)
    {
        // Notifications are off in the test root, so they are switched on first to get a menu that
        // shows a tick.
        storeGlobalBool ("VL-pn1", true);
        EXPECT_TRUE (ticked (windowTexts::notificationsItem.toString()));

        // Another instance switches them off while this menu still shows them on.
        const auto* item = itemOf (optionsMenu(), windowTexts::notificationsItem.toString());
        ASSERT_NE (item, nullptr);
        // Nothing may build the menu between fetching the item and running its action, or the item
        // would no longer be out of date. The item was built showing on, and the store now says
        // off. An action that flipped the stored value would write true; one that stores the
        // opposite of what it showed writes false, as expected below.
        storeGlobalBool ("VL-pn1", false);
        item->action();

        // The second argument is the opposite of the expected value here and in the other checks
        // of stored settings, so a fallback for a missing entry cannot pass for a stored one.
        EXPECT_FALSE (storedGlobalBool ("VL-pn1", true));
        EXPECT_FALSE (ticked (windowTexts::notificationsItem.toString()));

        choose (windowTexts::notificationsItem.toString());
        EXPECT_TRUE (storedGlobalBool ("VL-pn1", false));
        EXPECT_TRUE (ticked (windowTexts::notificationsItem.toString()));
    }

    TEST_F (WindowMenusTest, LeftHandedMouseToggledTwiceLeavesEverythingAsItWas)
    {
        // Walks the knobs and the toggle buttons and stops at the first that differs. The waveform
        // boxes are not looked at.
        const auto everyControlIs = [this] (bool leftHanded) {
            for (auto* knob : window().getKnobs())
                if (knob->leftHandedMouse != leftHanded)
                    return false;

            for (auto* button : window().getToggleButtons())
                if (button->leftHandedMouse != leftHanded)
                    return false;

            return true;
        };

        // The two choices below prove something only if every control starts right-handed, so the
        // test stops here otherwise.
        ASSERT_TRUE (everyControlIs (false));

        choose (windowTexts::leftHandedItem.toString());
        EXPECT_TRUE (processor->leftHandedMouse.load());
        EXPECT_TRUE (storedGlobalBool ("VL-LHMouse", false));
        EXPECT_TRUE (everyControlIs (true));
        EXPECT_TRUE (ticked (windowTexts::leftHandedItem.toString()));

        choose (windowTexts::leftHandedItem.toString());
        EXPECT_FALSE (processor->leftHandedMouse.load());
        EXPECT_FALSE (storedGlobalBool ("VL-LHMouse", true));
        EXPECT_TRUE (everyControlIs (false));
        EXPECT_FALSE (ticked (windowTexts::leftHandedItem.toString()));
    }

    TEST_F (WindowMenusTest, OpenGLDrawingAttachesToTheEditorAndIsStored)
    {
        choose (windowTexts::openGLItem.toString());
        EXPECT_TRUE (processor->accelerateGui.load());
        EXPECT_TRUE (storedGlobalBool ("VL-AccelerateGUI", false));
        // The target component is compared because the editor is not on a screen here. It is set
        // when the context is told to attach, before any native context exists.
        EXPECT_EQ (window().getOpenGLContext().getTargetComponent(), editor.get());
        EXPECT_TRUE (ticked (windowTexts::openGLItem.toString()));

        choose (windowTexts::openGLItem.toString());
        EXPECT_FALSE (processor->accelerateGui.load());
        EXPECT_FALSE (storedGlobalBool ("VL-AccelerateGUI", true));
        EXPECT_EQ (window().getOpenGLContext().getTargetComponent(), nullptr);
    }

    TEST_F (WindowMenusTest, EachBuildReadsTheStoredOpenGLSetting)
    {
        storeGlobalBool ("VL-AccelerateGUI", true);
        // The order of the two checks matters: ticked() builds the menu, and it is this build that
        // carries the stored value into accelerateGui. Reading the processor first would show the
        // value from before the store changed.
        EXPECT_TRUE (ticked (windowTexts::openGLItem.toString()));
        EXPECT_TRUE (processor->accelerateGui.load());

        storeGlobalBool ("VL-AccelerateGUI", false);
        EXPECT_FALSE (ticked (windowTexts::openGLItem.toString()));
        EXPECT_FALSE (processor->accelerateGui.load());
    }

    TEST_F (WindowMenusTest, ManualOpensThroughTheOpener)
    {
        // The opener is not handed to anything; it catches links by existing while the action
        // runs, so it has to be constructed before the choice.
        RecordingOpener opener;
        choose (windowTexts::manualItem.toString());
        EXPECT_EQ (opener.links, juce::StringArray (windowTexts::manualUrl));
    }

    TEST_F (WindowMenusTest, LinksMenuOpensTheMakersPages)
    {
        struct Case
        {
            juce::String text;
            const char* address;
        };

        // The website has to stay the first row, because cases[0] is compared with the first item
        // of the menu below.
        const Case cases[] {
            { windowTexts::websiteText, driftwell::websiteUrl },
            { "Join our Discord server", windowTexts::discordUrl },
            { "Follow us on Instagram", windowTexts::instagramUrl },
            { "Follow us on Bluesky", windowTexts::blueskyUrl },
            { "Follow us on Facebook", windowTexts::facebookUrl },
            { "Watch us on Youtube", windowTexts::youtubeUrl },
        };

        const auto& menu = window().getSocialMenu();
        // Six items counted and six different texts found in the loop below together mean that the
        // menu holds no further link.
        EXPECT_EQ (menu.getNumItems(), 6) << "separators not counted";

        juce::PopupMenu::MenuItemIterator iterator (menu);
        ASSERT_TRUE (iterator.next());
        // The reference leads to the item in the menu and not into the iterator, so it still names
        // the first item after next() has moved on to the separator.
        const auto& first = iterator.getItem();
        ASSERT_TRUE (iterator.next());
        EXPECT_TRUE (iterator.getItem().isSeparator);
        EXPECT_EQ (first.text, cases[0].text);

        for (const auto& c : cases)
        {
            const auto* item = itemOf (menu, c.text);
            ASSERT_NE (item, nullptr) << c.text;

            // Every icon is its own picture, its black turned dark grey.
            ASSERT_NE (item->image, nullptr) << c.text;
            // replaceColour() changes the drawable it is called on and returns whether it found
            // the colour. Working on a copy keeps the red out of the menu's own icon. Finding
            // 0xff202020 and then no black shows that the recolouring left no black part behind.
            const auto icon = item->image->createCopy();
            EXPECT_TRUE (icon->replaceColour (juce::Colour (0xff202020), juce::Colours::red)) << c.text;
            EXPECT_FALSE (icon->replaceColour (juce::Colours::black, juce::Colours::red)) << c.text;

            // A new opener for each row, so its list holds the one address opened by this item.
            RecordingOpener opener;
            item->action();
            EXPECT_EQ (opener.links, juce::StringArray (c.address)) << c.text;
        }
    }
}

namespace
{
    using namespace testing_support;

    /** The editor on screen, where menus and fades can show. */
    struct OnScreenWindowMenusTest : WindowMenusTest
    {
        void SetUp() override
        {
            // Skipping in SetUp leaves out the test body, but TearDown still runs, with shown
            // empty.
            if (! hasDisplay())
                GTEST_SKIP() << "menus need a display";

            shown = std::make_unique<ScopedDesktopWindow> (*editor);
        }

        void TearDown() override
        {
            // The menus go first and get time to close while their window still exists; the
            // desktop window is taken away after that.
            juce::PopupMenu::dismissAllActiveMenus();
            pumpMessages (30);
            shown.reset();
        }

        /** Clicks a top-bar button and returns the menu it opened in the window. */
        juce::Component* menuFrom (juce::Button& button) const
        {
            // The menu opens as a child of the plug-in window, so the count from before the click
            // is what tells it apart from the children that were there already. triggerClick()
            // only posts the click, so without pumping there would be no menu to find yet.
            const auto before = window().getNumChildComponents();
            button.triggerClick();
            pumpMessages (50);
            return newestMenuIn (window(), before);
        }

        // Holds the editor by reference, so it has to be reset before close() destroys the editor.
        // At the end of a test it goes before the base class's members do.
        std::unique_ptr<ScopedDesktopWindow> shown;
    };

    TEST_F (OnScreenWindowMenusTest, OptionsMenuOpensUnderItsButtonAndRunsAChoice)
    {
        auto* menu = menuFrom (window().getOptionsButton());
        ASSERT_NE (menu, nullptr);
        // Opening the menu must not run anything by itself, so the flip seen at the end comes from
        // the Return key.
        EXPECT_FALSE (processor->limiterEnabled.load());

        // The first item is the limiter.
        pressKey (*menu, juce::KeyPress::downKey);
        pressKey (*menu, juce::KeyPress::returnKey);
        // The chosen action arrives through the message queue, so the limiter changes during this
        // pump and not at the key press.
        pumpMessages (50);

        EXPECT_TRUE (processor->limiterEnabled.load());
    }

    TEST_F (OnScreenWindowMenusTest, MenuOpenWhenTheEditorClosesIsDismissedWithoutAction)
    {
        // Each opening builds a new window, so its buttons are looked up afresh.
        for (auto buttonOf : { &DriftwellPluginWindow::getOptionsButton, &DriftwellPluginWindow::getLogoButton })
        {
            // Made before the menu opens and alive until the end of the round, so a link opened
            // late, after the editor has gone, would still be recorded.
            RecordingOpener opener;
            auto* menu = menuFrom ((window().*buttonOf)());
            ASSERT_NE (menu, nullptr);
            // Highlights the first item without choosing it, the state in which a dismissal could
            // most easily be taken for a choice.
            pressKey (*menu, juce::KeyPress::downKey);

            // The desktop window lets go of the editor before it is destroyed, and the pump then
            // runs whatever the closing left in the queue. The menu pointer must not be used from
            // here on.
            shown.reset();
            close();
            pumpMessages (50);

            EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
            EXPECT_FALSE (processor->limiterEnabled.load());
            EXPECT_TRUE (opener.links.isEmpty());

            // The second round needs a window again for its own button.
            open();
            shown = std::make_unique<ScopedDesktopWindow> (*editor);
        }
    }

    TEST_F (OnScreenWindowMenusTest, AChoiceWhoseActionArrivesAfterTheEditorClosedDoesNothing)
    {
        auto* menu = menuFrom (window().getOptionsButton());
        ASSERT_NE (menu, nullptr);

        // The limiter is chosen; its action waits in the queue while the host
        // closes the editor.
        pressKey (*menu, juce::KeyPress::downKey);
        // No messages may be pumped between this key and close(). A pump here would run the action
        // with the editor still open and turn the limiter on, as in the test of the options button
        // above.
        pressKey (*menu, juce::KeyPress::returnKey);
        shown.reset();
        close();
        pumpMessages (50);

        EXPECT_FALSE (processor->limiterEnabled.load());
    }

    TEST_F (OnScreenWindowMenusTest, LinksMenuItemsAreTwentyFourHigh)
    {
        auto* menu = menuFrom (window().getLogoButton());
        ASSERT_NE (menu, nullptr);

        // The site, the separator under it, then the five services.
        juce::StringArray heights;

        // Takes all direct children of the menu in order, so an extra item or separator would add
        // a number to the list and fail as well as a wrong height.
        for (auto* item : menu->getChildren())
            heights.add (juce::String (item->getHeight()));

        EXPECT_EQ (heights.joinIntoString (" "), "24 2 24 24 24 24 24");
    }

    TEST_F (OnScreenWindowMenusTest, AboutShowsTheAboutPanel)
    {
        choose (windowTexts::aboutItem.toString());
        // Gives the panel's fade time to begin. The action was called directly, so no menu has to
        // close first.
        pumpMessages (300);
        EXPECT_TRUE (window().getAboutWindow().isVisible());
    }

    TEST_F (OnScreenWindowMenusTest, StateGoesThroughTheClipboard)
    {
        auto& depth = *processor->depthParam[0];
        depth.setValueNotifyingHost (0.25f);
        choose (windowTexts::copyStateItem.toString());

        // Moves the value away from the copied 0.25. Without this step a paste that did nothing
        // would pass too.
        depth.setValueNotifyingHost (0.75f);
        choose (windowTexts::pasteStateItem.toString());

        EXPECT_FLOAT_EQ (depth.getValue(), 0.25f);
    }
}
