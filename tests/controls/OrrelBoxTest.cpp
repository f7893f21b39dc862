/*
 * Tests the choice box in two ways. Off screen, boxes from a small helper are stepped, clicked and
 * handed menu ids directly, often through tables that state the start, the input and the expected
 * result. On screen, a fixture puts the box in a desktop window and opens real menus. Tests set
 * the flags first, send the input, pump messages for whatever a timer or a posted message
 * delivers, and then check. Off screen the arrows change at once, while on screen a proxy image
 * carries the fade, so the two groups expect different things right after the same hover.
 */
#include "ControlTestSupport.h"
#include "OnScreenControlWindow.h"

#include <TestSupport.h>
#include <controls/OrrelBox.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{
    using namespace testing_support;
    using Box = orrel::OrrelBox;

    /** A 100 x 24 box holding items "1" to "n" with ids 1 to n. */
    std::unique_ptr<Box> makeBox (int numItems, int selectedIndex = 0)
    {
        auto box = std::make_unique<Box>();
        // The box is sized but not shown, and JUCE components start out hidden; tests about the
        // padlock make it visible themselves.
        box->setSize (100, 24);

        // Ids are one above the index: the disabled ids { 2, 3 } in the step cases are indices 1
        // and 2.
        for (int i = 1; i <= numItems; ++i)
            box->addItem (juce::String (i), i);

        // An index of -1 leaves nothing selected, which one of the step cases uses as its start.
        box->setSelectedItemIndex (selectedIndex, juce::dontSendNotification);
        return box;
    }

    struct SelectionCounter : juce::ComboBox::Listener
    {
        void comboBoxChanged (juce::ComboBox*) override { ++count; }
        int count = 0;
    };

    /** A translation that writes each text of the menu in capitals, for its own life. */
    struct CapitalsTranslation
    {
        CapitalsTranslation()
        {
            juce::StringArray lines { "language: Capitals" };

            for (const juce::String text : { "Parameter Lock", "Lock", "Unlock", "Lock All", "Unlock All", "MIDI Learn", "Learn...", "Learning...", "Stop Learning", "Remove CC" })
                lines.add (text.quoted() + " = " + text.toUpperCase().quoted());

            // JUCE takes ownership of the mappings object, so it is not deleted here; the false
            // keeps the matching of keys case sensitive.
            juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (lines.joinIntoString ("\n"), false));
        }

        // Null deletes the mappings and brings back the untranslated texts, so later cases and
        // tests are not affected.
        ~CapitalsTranslation() { juce::LocalisedStrings::setCurrentMappings (nullptr); }
    };
}

TEST (OrrelBox, StepsWrapSkipDisabledItemsAndMaySkipTheLast)
{
    struct Case
    {
        const char* name;
        int items, from, direction;
        bool skipLast;
        juce::Array<int> disabledIds;
        int expected;
    };

    // With the skip flag the last index drops out of the round: of five items, 3 goes forward to 0
    // and 0 goes back to 3. Disabled items are passed over, so with ids 2 and 3 disabled a step
    // from 0 lands on 3. Both rules meet in the tenth row: from 3 the last is skipped, index 0 is
    // disabled, and 1 is chosen.
    const Case cases[] = {
        { "next wraps", 5, 4, 1, false, {}, 0 },
        { "previous wraps", 5, 0, -1, false, {}, 4 },
        { "next from nothing", 5, -1, 1, false, {}, 0 },
        { "skip: next from the second-to-last", 5, 3, 1, true, {}, 0 },
        { "skip: previous from the first", 5, 0, -1, true, {}, 3 },
        { "one item, next", 1, 0, 1, false, {}, 0 },
        { "one item, previous", 1, 0, -1, true, {}, 0 },
        { "over disabled items", 5, 0, 1, false, { 2, 3 }, 3 },
        { "back over disabled items", 5, 3, -1, false, { 2, 3 }, 0 },
        { "a disabled first after the wrap", 5, 3, 1, true, { 1 }, 1 },
        // After two rounds over the items the search stops where it began, on the item after the selection.
        { "nothing enabled: the search gives up", 3, 0, 1, false, { 1, 2, 3 }, 1 },
    };

    for (const auto& c : cases)
    {
        auto box = makeBox (c.items, c.from);
        box->skipLastItem = c.skipLast;

        // Disabled only after the selection is made, so a case can start on a disabled item, as
        // the last row does.
        for (auto id : c.disabledIds)
            box->setItemEnabled (id, false);

        // The first step is applied within the call, and the hold timer then runs even if the
        // selection has not moved, as with a single item.
        box->step (c.direction);
        EXPECT_EQ (box->getSelectedItemIndex(), c.expected) << c.name;
        EXPECT_EQ (box->pendingIndex, c.expected) << c.name;
        EXPECT_TRUE (box->isTimerRunning (Box::holdTimer)) << c.name;
    }
}

TEST (OrrelBox, QuickStepsMoveOneItemPerHundredMilliseconds)
{
    auto box = makeBox (6);
    SelectionCounter selections;
    box->addListener (&selections);

    // Three steps in a row make two moves: 0 to 1 at once, then the second and third call each
    // store 1 + 1 = 2, which the hold timer applies later.
    for (int i = 0; i < 3; ++i)
        box->step (1);

    EXPECT_EQ (box->getSelectedItemIndex(), 1) << "the first step at once";
    EXPECT_EQ (box->pendingIndex, 2) << "the others start from the same selection";

    pumpMessages (250);
    EXPECT_EQ (box->getSelectedItemIndex(), 2);
    EXPECT_EQ (selections.count, 2) << "each selection notified, later";
    // The counter was declared after the box and so is destroyed before it; it has to be
    // unregistered first.
    box->removeListener (&selections);
}

TEST (OrrelBox, LeftClicksStepByTheirZone)
{
    struct Case
    {
        bool atEdges;
        // The cases sit on the borders: 50 already belongs to the right half, and with edge zones
        // 20 still steps back while 80 steps forward.
        float x;
        int expected;
    };

    // Width 100: halves split at 50, fifths are 20 wide.
    const Case cases[] = {
        { false, 50.0f, 3 },
        { false, 49.0f, 1 },
        { false, 0.0f, 1 },
        { true, 80.0f, 3 },
        { true, 20.0f, 1 },
        { true, 99.0f, 3 },
    };

    for (const auto& c : cases)
    {
        auto box = makeBox (5, 2);
        box->arrowsEnabled = true;
        box->arrowZonesAtEdges = c.atEdges;

        SyntheticMouse mouse (*box);
        mouse.press (juce::ModifierKeys::leftButtonModifier, { c.x, 12.0f });
        mouse.release();

        EXPECT_EQ (box->getSelectedItemIndex(), c.expected) << c.atEdges << " " << c.x;
        EXPECT_FALSE (box->isPopupActive());
    }
}

TEST (OrrelBox, TheArrowsShowOnHoverAndBrightenOnAStepOffScreen)
{
    auto box = makeBox (3);
    box->arrowsEnabled = true;
    auto& previous = box->getPreviousArrow();
    auto& next = box->getNextArrow();
    EXPECT_FALSE (previous.isVisible());

    // Not on screen: no proxy image, the alpha is set at once.
    SyntheticMouse mouse (*box);
    mouse.enter();
    EXPECT_TRUE (previous.isVisible() && next.isVisible());
    // JUCE keeps a component's alpha in 8 bits, so it reads back in steps of 1/255, about 0.004;
    // the tolerance of 0.01 allows for that.
    EXPECT_NEAR (next.getAlpha(), Box::hoverArrowAlpha, 0.01f);

    box->step (1);
    EXPECT_NEAR (next.getAlpha(), Box::steppedArrowAlpha, 0.01f);
    EXPECT_NEAR (previous.getAlpha(), Box::hoverArrowAlpha, 0.01f);
    // A step brightens only the arrow of its own direction, and only for a while; after this wait
    // it is back at the hover level.
    pumpMessages (350);
    EXPECT_NEAR (next.getAlpha(), Box::hoverArrowAlpha, 0.01f);

    mouse.exit();
    EXPECT_FALSE (previous.isVisible() || next.isVisible());
    EXPECT_NEAR (next.getAlpha(), 0.0f, 0.01f);

    // Without arrows nothing shows.
    box->arrowsEnabled = false;
    mouse.enter();
    EXPECT_FALSE (previous.isVisible());
}

TEST (OrrelBox, TheMenuHoldsTheLockAndOptionallyTheLearnItemsInTheUsersLanguage)
{
    struct Case
    {
        bool learnOffered, locked;
        int learnState;
        bool inCapitals;
        // Text form of the menu: each entry with the id that handleMenuResult takes, square
        // brackets around a sub-menu and (off) on a disabled entry.
        const char* menu;
    };

    // The lock entries stand at the top level until learning is offered, then move into a section
    // of their own beside the MIDI one. The locked flag decides which of Lock and Unlock is
    // present; the two never appear together.
    const Case cases[] = {
        { false, false, Box::notLearning, false, "Lock=5 | Lock All=7 Unlock All=8" },
        { false, true, Box::notLearning, false, "Unlock=6 | Lock All=7 Unlock All=8" },
        { true, false, Box::notLearning, false, "Parameter Lock[Lock=5 | Lock All=7 Unlock All=8] | MIDI Learn[Learn...=9] |" },
        { true, false, Box::learning, false, "Parameter Lock[Lock=5 | Lock All=7 Unlock All=8] | MIDI Learn[Learning...=9(off) Stop Learning=10] |" },
        { true, true, Box::controllerLearned, false, "Parameter Lock[Unlock=6 | Lock All=7 Unlock All=8] | MIDI Learn[Remove CC(74)=11] |" },
        { false, false, Box::notLearning, true, "LOCK=5 | LOCK ALL=7 UNLOCK ALL=8" },
        { true, false, Box::notLearning, true, "PARAMETER LOCK[LOCK=5 | LOCK ALL=7 UNLOCK ALL=8] | MIDI LEARN[LEARN...=9] |" },
        { true, true, Box::learning, true, "PARAMETER LOCK[UNLOCK=6 | LOCK ALL=7 UNLOCK ALL=8] | MIDI LEARN[LEARNING...=9(off) STOP LEARNING=10] |" },
        { true, true, Box::controllerLearned, true, "PARAMETER LOCK[UNLOCK=6 | LOCK ALL=7 UNLOCK ALL=8] | MIDI LEARN[REMOVE CC(74)=11] |" },
    };

    for (const auto& c : cases)
    {
        // The optional ties the translation to one row: it is destroyed at the end of the pass,
        // which clears the mappings before the next row.
        std::optional<CapitalsTranslation> capitals;

        if (c.inCapitals)
            capitals.emplace();

        auto box = makeBox (2);
        box->midiLearnOffered = c.learnOffered;
        box->locked = c.locked;
        box->learnState = c.learnState;
        // Set in every row, but it may show only in the state with a learned controller, as Remove
        // CC(74).
        box->learnedController = 74;

        EXPECT_EQ (describeMenu (box->rebuildContextMenu()), c.menu);
    }
}

TEST (OrrelBox, EachMenuChoiceSetsItsFlagsAndSendsItsMessage)
{
    struct Case
    {
        // Ids 5 and 6 set the lock, 7 and 8 send a message but leave this box's own flags alone,
        // and 10 and 11 end the learning state. JUCE reports 0 for a menu dismissed without a
        // choice, and 12 belongs to no entry; neither may change a flag or send anything.
        int menuId;
        bool locked;
        int learnState, removeRequest;
        const char* message;
    };

    // Each row starts from a box locked and learning.
    const Case cases[] = {
        { 5, true, Box::learning, 0, "LockParameterUpdate" },
        { 6, false, Box::learning, 0, "LockParameterUpdate" },
        { 7, true, Box::learning, 0, "LockParameterAll" },
        { 8, true, Box::learning, 0, "unLockParameterAll" },
        { 9, true, Box::learning, 0, "midiLearning" },
        { 10, true, Box::notLearning, 0, "midiLearnCancel" },
        { 11, true, Box::notLearning, 1, "removeMidiLearned" },
        { 0, true, Box::learning, 0, "" },
        { 12, true, Box::learning, 0, "" },
    };

    for (const auto& c : cases)
    {
        auto box = makeBox (2);
        box->setVisible (true);
        box->setLocked (true);
        box->learnState = Box::learning;
        ActionRecorder actions;
        box->addActionListener (&actions);

        box->handleMenuResult (c.menuId);
        // JUCE posts action messages rather than delivering them within the call, so they must be
        // pumped before the recorder is read.
        pumpMessages (10);

        EXPECT_EQ (box->locked, c.locked) << c.menuId;
        EXPECT_EQ (box->randomLocked, c.locked) << c.menuId;
        EXPECT_EQ (box->lockIcon.isVisible(), c.locked) << c.menuId;
        EXPECT_EQ (box->learnState, c.learnState) << c.menuId;
        EXPECT_EQ (box->removeLearnedRequest, c.removeRequest) << c.menuId;
        EXPECT_EQ (actions.messages.joinIntoString (","), c.message) << c.menuId;
    }
}

TEST (OrrelBox, ThePadlockShowsOnlyWhileTheBoxIsVisibleAndLocked)
{
    auto box = makeBox (2);
    box->setLocked (true);
    EXPECT_FALSE (box->lockIcon.isVisible()) << "the box is hidden";

    box->setVisible (true);
    EXPECT_TRUE (box->lockIcon.isVisible());
    EXPECT_EQ (box->lockIcon.getBounds(), juce::Rectangle<int> (2, 2, 13, 13));

    box->lockEnabled = false;
    box->setLocked (false);
    EXPECT_TRUE (box->locked) << "a box without its lock keeps it";
    EXPECT_EQ (box->getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
}

TEST (OrrelBox, InImageModeThePictureOfTheSelectedItemFillsTheBox)
{
    auto box = makeBox (3);
    box->imageMode = true;
    box->setScrollWheelEnabled (true);
    // Two pictures for three items, so that moving to the third shows what happens without one.
    box->itemImages.add (makeFilmstrip (1, 8, 8), makeFilmstrip (2, 8, 8));
    // Called by hand because the box got its size before image mode was switched on; this lays the
    // picture over the whole box.
    box->resized();
    EXPECT_EQ (box->getImageDisplay().getBounds(), box->getLocalBounds());
    EXPECT_TRUE (box->getImageDisplay().isVisible());

    box->step (1);
    EXPECT_EQ (box->getImageDisplay().getImage(), box->itemImages[1]);

    // The wheel moves the selection as the framework's box does.
    SyntheticMouse mouse (*box);
    // A negative wheel delta moves down the list, from index 1 to 2, which is past the last
    // picture.
    mouse.wheel (-0.5f);
    EXPECT_EQ (box->getSelectedItemIndex(), 2);
    EXPECT_FALSE (box->getImageDisplay().getImage().isValid()) << "no picture for the third item";
}

//==============================================================================
// On screen: these tests need a display, and skip without one.
namespace
{
    constexpr auto left = juce::ModifierKeys::leftButtonModifier;
    constexpr auto right = juce::ModifierKeys::rightButtonModifier;
    constexpr auto ctrl = juce::ModifierKeys::ctrlModifier;

    /** A choice box of four items in a window on the desktop. */
    struct OnScreenOrrelBox : OnScreenControlWindow
    {
        OnScreenOrrelBox()
        {
            window.addAndMakeVisible (box);
            box.setBounds (100, 100, 100, 24);

            for (const auto* text : { "Sine", "Triangle", "Square", "Ramp" })
                box.addItem (text, box.getNumItems() + 1);

            box.setSelectedItemIndex (0, juce::dontSendNotification);
            box.addActionListener (&actions);
        }

        ~OnScreenOrrelBox() override
        {
            window.removeChildComponent (&box);
        }

        /** Presses the box; returns the menu or item list that opened, or null. */
        juce::Component* press (juce::ModifierKeys buttons, juce::ModifierKeys keys = {}, float x = 50.0f)
        {
            const auto before = window.getNumChildComponents();
            SyntheticMouse mouse (box);
            mouse.holdKeys (keys);
            mouse.press (buttons, { x, 12.0f });
            mouse.release();
            pumpMessages (20);
            return newestMenuIn (window, before);
        }

        Box box;
        ActionRecorder actions;
    };
}

TEST_F (OnScreenOrrelBox, ALeftPressOpensTheListAndARightPressTheLockMenu)
{
    auto* list = press (left);
    ASSERT_NE (list, nullptr);
    EXPECT_TRUE (box.isPopupActive());
    EXPECT_TRUE (box.isTimerRunning (Box::listWatchTimer));

    // "Triangle" from the list.
    pressKey (*list, juce::KeyPress::downKey);
    pressKey (*list, juce::KeyPress::downKey);
    pressKey (*list, juce::KeyPress::returnKey);
    // The wait leaves time for the choice to arrive and for the watch timer to see the closed list
    // and stop itself.
    pumpMessages (150);
    EXPECT_EQ (box.getSelectedItemIndex(), 1);
    EXPECT_FALSE (box.isTimerRunning (Box::listWatchTimer)) << "it saw the list close";

    auto* menu = press (right);
    ASSERT_NE (menu, nullptr);
    EXPECT_FALSE (box.isPopupActive());
    pressKey (*menu, juce::KeyPress::downKey);
    pressKey (*menu, juce::KeyPress::returnKey);
    pumpMessages (20);

    EXPECT_TRUE (box.locked && box.randomLocked);
    EXPECT_TRUE (box.lockIcon.isVisible());
    EXPECT_EQ (actions.messages, juce::StringArray ("LockParameterUpdate"));
}

TEST_F (OnScreenOrrelBox, WithoutItsLockNoPressOpensAMenu)
{
    box.lockEnabled = false;
    box.midiLearnOffered = true;

    EXPECT_EQ (press (right), nullptr);
    // Ctrl with the left button asks for the lock menu, so with the lock off it must not fall back
    // to opening the list.
    EXPECT_EQ (press (left, ctrl), nullptr);
    EXPECT_FALSE (box.isPopupActive()) << "nor the list";
}

TEST_F (OnScreenOrrelBox, LeftHandedTheRightButtonOpensTheList)
{
    box.leftHandedMouse = true;

    ASSERT_NE (press (right), nullptr);
    EXPECT_TRUE (box.isPopupActive());
    juce::PopupMenu::dismissAllActiveMenus();
    // The pause lets the list finish closing, so the last check sees only what the second press
    // did.
    pumpMessages (150);

    ASSERT_NE (press (left), nullptr);
    EXPECT_FALSE (box.isPopupActive()) << "the left button opened the lock menu";
}

TEST_F (OnScreenOrrelBox, WithEdgeZonesTheMiddleOpensTheList)
{
    box.arrowsEnabled = true;
    box.arrowZonesAtEdges = true;

    ASSERT_NE (press (left, {}, 50.0f), nullptr);
    EXPECT_TRUE (box.isPopupActive());
    EXPECT_EQ (box.getSelectedItemIndex(), 0);
}

TEST_F (OnScreenOrrelBox, TheArrowsFadeInAndOutOnScreen)
{
    box.arrowsEnabled = true;
    auto& next = box.getNextArrow();

    SyntheticMouse mouse (box);
    mouse.enter();
    // In a showing window JUCE's animator hides the arrow and fades a snapshot of it; the arrow
    // itself comes back when the fade ends.
    EXPECT_FALSE (next.isVisible()) << "a proxy image carries the fade";
    pumpMessages (200);
    EXPECT_TRUE (next.isVisible());
    EXPECT_NEAR (next.getAlpha(), Box::hoverArrowAlpha, 0.01f);

    mouse.exit();
    EXPECT_FALSE (next.isVisible());
    pumpMessages (200);
    EXPECT_FALSE (next.isVisible());
    EXPECT_NEAR (next.getAlpha(), 0.0f, 0.01f);
}

TEST_F (OnScreenOrrelBox, AQuickPassOfThePointerLeavesTheArrowsHidden)
{
    box.arrowsEnabled = true;

    // The pointer leaves while the arrows are still fading in.
    for (const auto stepOnTheWay : { false, true })
    {
        SyntheticMouse mouse (box);
        mouse.enter();
        // 20 ms is well inside the fade that the test above allows 200 ms for, so the exit
        // interrupts it.
        pumpMessages (20);

        if (stepOnTheWay)
        {
            mouse.press (left, { 90.0f, 12.0f });
            mouse.release();
        }

        mouse.exit();
        pumpMessages (200);

        for (auto* arrow : { &box.getPreviousArrow(), &box.getNextArrow() })
        {
            EXPECT_FALSE (arrow->isVisible()) << "step on the way " << stepOnTheWay;
            EXPECT_NEAR (arrow->getAlpha(), 0.0f, 0.01f) << "step on the way " << stepOnTheWay;
        }
    }
}
