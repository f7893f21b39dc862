#include "ControlTestSupport.h"
#include "OnScreenControlWindow.h"

#include <TestSupport.h>
#include <controls/ContextMenu.h>
#include <controls/OrrelLookAndFeel.h>
#include <controls/ValueBox.h>

#include <gtest/gtest.h>

#include <utility>

namespace
{
    using namespace testing_support;
    using Box = orrel::ValueBox;

    const juce::StringArray shapes { "Sine", "Triangle", "Square", "Ramp Up", "Ramp Down", "Random" };

    /** A box with the six LFO shapes at 0, 0.2 ... 1, as the plug-in window
        fills its waveform selectors, and a listener for both kinds of message. */
    struct ValueBoxTest : ::testing::Test
    {
        ValueBoxTest()
        {
            box.setLookAndFeel (&lookAndFeel);
            box.setBounds (247, 90, 87, 52);

            for (int i = 0; i < shapes.size(); ++i)
                box.addItem (shapes[i], (float) i * 0.2f);

            box.addChangeListener (&changes);
            box.addActionListener (&actions);
        }

        ~ValueBoxTest() override
        {
            box.setLookAndFeel (nullptr);
        }

        /** Change messages delivered since the last call. */
        int deliveredChanges()
        {
            pumpMessages (5);
            return std::exchange (changes.count, 0);
        }

        orrel::OrrelLookAndFeel lookAndFeel { productWithPadlocks ({ makeFilmstrip (1, 64, 64), {}, {} }) };
        Box box;
        ChangeCounter changes;
        ActionRecorder actions;
    };
}

TEST (ValueBox, StartsUnselectedWithItsLockOffered)
{
    Box box;
    EXPECT_EQ (box.getSelectedIndex(), -1);
    EXPECT_TRUE (box.lockEnabled);
    EXPECT_FALSE (box.locked || box.randomLockEnabled || box.randomLocked);
    EXPECT_DOUBLE_EQ (box.getSliderValue(), 0.0);
    EXPECT_TRUE (box.valueLabel.getText().isEmpty());
    EXPECT_EQ (describeMenu (box.valueMenu), "");
    EXPECT_TRUE (box.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    EXPECT_TRUE (box.valueLabel.isVisible());
    EXPECT_EQ (box.valueLabel.getParentComponent(), &box);
    EXPECT_EQ (box.valueLabel.getJustificationType(), juce::Justification (juce::Justification::centred));
    EXPECT_FLOAT_EQ (box.valueLabel.getFont().getHeight(), 16.0f);
    bool clicksSelf = true, clicksChildren = true;
    box.valueLabel.getInterceptsMouseClicks (clicksSelf, clicksChildren);
    EXPECT_FALSE (clicksSelf || clicksChildren);

    EXPECT_EQ (box.lockIcon.getParentComponent(), &box);
    EXPECT_EQ (box.lockIcon.getBounds(), juce::Rectangle<int> (2, 2, 13, 13));
    EXPECT_FALSE (box.lockIcon.isVisible());
}

TEST_F (ValueBoxTest, TheLabelFillsTheBoxAndThePadlockComesFromTheLookAndFeel)
{
    EXPECT_EQ (box.valueLabel.getBounds(), juce::Rectangle<int> (0, 0, 87, 52));
    EXPECT_EQ (box.lockIcon.getImage().getWidth(), 64);
}

TEST_F (ValueBoxTest, TheIndexMapsOntoTheHiddenSlider)
{
    struct Case
    {
        int requested, selected;
        double slider;
    };

    for (const auto& [requested, selected, slider] : { Case { 0, 0, 1.0 },
                                                       Case { 1, 1, 0.8 },
                                                       Case { 2, 2, 0.6 },
                                                       Case { 3, 3, 0.4 },
                                                       Case { 4, 4, 0.2 },
                                                       Case { 5, 5, 0.0 },
                                                       Case { 10, 5, 0.0 },
                                                       Case { -3, 0, 1.0 } })
    {
        box.setSelectedIndex (requested, false, true);

        EXPECT_EQ (box.getSelectedIndex(), selected) << "requested " << requested;
        EXPECT_NEAR (box.getSliderValue(), slider, 1e-9);
        EXPECT_EQ (box.valueLabel.getText(), shapes[selected]);

        juce::StringArray menu;

        for (int i = 0; i < shapes.size(); ++i)
            menu.add (shapes[i] + "=" + juce::String (i + 1) + (i == selected ? "*" : ""));

        EXPECT_EQ (describeMenu (box.valueMenu), menu.joinIntoString (" ")) << "requested " << requested;
    }

    EXPECT_EQ (deliveredChanges(), 0) << "none asked for";
}

TEST (ValueBox, ASingleItemSitsAtTheTop)
{
    Box box;
    box.addItem ("Only", 0.5f);
    box.setSelectedIndex (0, false, false);

    EXPECT_EQ (box.getSelectedIndex(), 0);
    EXPECT_DOUBLE_EQ (box.getSliderValue(), 1.0);
}

TEST (ValueBox, AnEmptyBoxShowsAnXAndAnEmptyMenu)
{
    Box box;
    box.setSelectedIndex (0, false, false);

    EXPECT_EQ (box.valueLabel.getText(), "x");
    EXPECT_EQ (box.getSelectedIndex(), -1);
    EXPECT_DOUBLE_EQ (box.getSliderValue(), 0.0);
    EXPECT_EQ (describeMenu (box.valueMenu), "");
}

TEST (ValueBox, SeparatorsStandBetweenItemsButNotAfterTheLast)
{
    Box box;
    box.addItem ("A", 0.0f);
    box.addItem ("=SEPARATOR=", 0.7f);
    box.addItem ("B", 1.0f);
    box.addItem ("=separator=", 0.0f);

    EXPECT_EQ (box.getItems(), juce::StringArray ({ "A", "B" }));
    EXPECT_EQ (box.getItemValues(), juce::Array<float> ({ 0.0f, 1.0f })) << "a separator's value is dropped";
    EXPECT_EQ (describeMenu (box.valueMenu), "") << "not before the next selection";

    box.setSelectedIndex (1, false, false);
    EXPECT_EQ (describeMenu (box.valueMenu), "A=1 | B=2*");

    // Items added later show from the next selection on.
    box.addItem ("C", 0.5f);
    EXPECT_EQ (describeMenu (box.valueMenu), "A=1 | B=2*");
    box.setSelectedIndex (0, false, false);
    EXPECT_EQ (describeMenu (box.valueMenu), "A=1* | B=2 | C=3");
}

TEST_F (ValueBoxTest, OnlyANewOrForcedSelectionIsApplied)
{
    box.setSelectedIndex (2, true, false);
    EXPECT_EQ (deliveredChanges(), 1);

    box.setSelectedIndex (2, true, false);
    EXPECT_EQ (deliveredChanges(), 0) << "the same index, not forced";

    box.setSelectedIndex (2, true, true);
    EXPECT_EQ (deliveredChanges(), 1) << "forced";

    box.setSelectedIndex (4, true, false);
    box.setSelectedIndex (3, true, false);
    EXPECT_EQ (deliveredChanges(), 1) << "two updates before the delivery arrive as one";
    EXPECT_EQ (box.getSelectedIndex(), 3);
}

TEST_F (ValueBoxTest, AMenuChoiceHoldsOffTheOwnersRefresh)
{
    box.setSelectedIndex (1, false, false);

    // Choosing the selected item still reports it.
    box.handleValueMenuResult (2);
    EXPECT_EQ (deliveredChanges(), 1);

    box.handleValueMenuResult (4);
    EXPECT_EQ (box.getSelectedIndex(), 3);
    EXPECT_EQ (box.valueLabel.getText(), "Ramp Up");
    EXPECT_EQ (deliveredChanges(), 1);

    box.setSelectedIndex (0, false, false);
    EXPECT_EQ (box.getSelectedIndex(), 3) << "ignored while held";

    pumpMessages (Box::holdMilliseconds + 40);
    box.setSelectedIndex (0, false, false);
    EXPECT_EQ (box.getSelectedIndex(), 0);
    EXPECT_EQ (deliveredChanges(), 0);

    // A dismissed menu holds too, and selects nothing.
    box.handleValueMenuResult (0);
    EXPECT_TRUE (box.isTimerRunning());
    box.setSelectedIndex (5, false, false);
    EXPECT_EQ (box.getSelectedIndex(), 0);
    EXPECT_EQ (deliveredChanges(), 0);
}

TEST_F (ValueBoxTest, AWheelEventThatMovesNothingKeepsEveryItem)
{
    SyntheticMouse mouse (box);

    for (int index = 0; index < shapes.size(); ++index)
    {
        box.setSelectedIndex (index, false, true);
        mouse.wheel (0.0f);
        EXPECT_EQ (box.getSelectedIndex(), index) << shapes[index];
    }

    // At the first item the wheel cannot go further up.
    box.setSelectedIndex (0, false, true);
    mouse.wheel (1.0f);
    EXPECT_EQ (box.getSelectedIndex(), 0);
    EXPECT_EQ (deliveredChanges(), 0);
}

TEST_F (ValueBoxTest, TheWheelStepsOneItemAtATimeOnceEnoughHasBuiltUp)
{
    struct Step
    {
        float dy;
        int index;
        bool reported;
    };

    // One full notch moves the slider by 0.15, an item is 0.2 apart. Down
    // needs movement to build up; up moves off an item's exact place at once.
    const Step steps[] {
        { -1.0f, 2, false },
        { -1.0f, 3, true },
        { -1.0f, 3, false },
        { -1.0f, 4, true },
        { 0.1f, 3, true },
        { 1.0f, 2, true },
        { 1.0f, 1, true },
        { 1.0f, 0, true },
        { 1.0f, 0, false },
    };

    box.setSelectedIndex (2, false, false);
    SyntheticMouse mouse (box);

    for (const auto& [dy, index, reported] : steps)
    {
        mouse.wheel (dy);
        EXPECT_EQ (box.getSelectedIndex(), index) << "after " << dy;
        EXPECT_EQ (deliveredChanges(), reported ? 1 : 0) << "after " << dy;
    }
}

TEST (ValueBox, ItsRightClickMenuHoldsTheLockSectionAsASubMenu)
{
    struct Case
    {
        bool locked;
        const char* menu;
    };

    for (const auto& [locked, menu] : { Case { false, "Parameter Lock[Lock=5 | Lock All=7 Unlock All=8]" },
                                        Case { true, "Parameter Lock[Unlock=6 | Lock All=7 Unlock All=8]" } })
    {
        Box box;
        box.setLocked (locked);
        EXPECT_EQ (describeMenu (box.rebuildLockMenu()), menu) << "the only entry; locked " << locked;
    }
}

TEST (ValueBox, LateMenuResultsForADeletedBoxAreDropped)
{
    // The framework hands a null control once the box has gone; each menu has
    // its own handler.
    orrel::ContextMenu::deliverResult<Box, &Box::handleValueMenuResult> (1, nullptr);
    orrel::ContextMenu::deliverResult<Box, &Box::handleLockMenuResult> (5, nullptr);

    Box box;
    box.addItem ("A", 0.0f);
    box.addItem ("B", 1.0f);
    orrel::ContextMenu::deliverResult<Box, &Box::handleValueMenuResult> (2, &box);
    orrel::ContextMenu::deliverResult<Box, &Box::handleLockMenuResult> (5, &box);

    EXPECT_EQ (box.getSelectedIndex(), 1);
    EXPECT_TRUE (box.locked);
}

//==============================================================================
// On screen: these tests need a display, and skip without one.
namespace
{
    constexpr auto left = juce::ModifierKeys::leftButtonModifier;
    constexpr auto ctrl = juce::ModifierKeys::ctrlModifier;

    /** A value box of six items in a window on the desktop. */
    struct OnScreenValueBox : OnScreenControlWindow
    {
        OnScreenValueBox()
        {
            window.addAndMakeVisible (*box);
            box->setBounds (247, 90, 200, 52);

            for (const auto* text : { "Sine", "Triangle", "Square", "Ramp Up", "Ramp Down", "Random" })
                box->addItem (text, 0.0f);

            box->setSelectedIndex (1, false, false);
            box->addChangeListener (&changes);
            box->addActionListener (&actions);
        }

        /** Moves down the menu by some entries and picks the one reached. */
        static void choose (juce::Component& menu, int downs)
        {
            for (int i = 0; i < downs; ++i)
                pressKey (menu, juce::KeyPress::downKey);

            pressKey (menu, juce::KeyPress::returnKey);
            pumpMessages (20);
        }

        std::unique_ptr<orrel::ValueBox> box = std::make_unique<orrel::ValueBox>();
        ChangeCounter changes;
        ActionRecorder actions;
    };
}

TEST_F (OnScreenValueBox, ALeftClickChoosesFromTheItemMenu)
{
    auto* menu = clickForMenu (*box, window, left);
    ASSERT_NE (menu, nullptr);
    EXPECT_GE (menu->getWidth(), box->getWidth()) << "at least as wide as the box";
    EXPECT_GE (menu->getHeight(), 6 * 24) << "items 24 pixels high";

    choose (*menu, 3);
    EXPECT_EQ (box->getSelectedIndex(), 2);
    EXPECT_EQ (changes.count, 1);
    EXPECT_TRUE (box->isTimerRunning()) << "the owner's refresh is held off";

    // The selected item again still reports.
    menu = clickForMenu (*box, window, left);
    ASSERT_NE (menu, nullptr);
    choose (*menu, 3);
    EXPECT_EQ (changes.count, 2);
}

TEST_F (OnScreenValueBox, ManyItemsStayInOneColumn)
{
    for (int i = 0; i < 40; ++i)
        box->addItem ("Item " + juce::String (i), 0.0f);

    box->setSelectedIndex (0, false, true);
    auto* menu = clickForMenu (*box, window, left);
    ASSERT_NE (menu, nullptr);
    EXPECT_LT (menu->getWidth(), 2 * box->getWidth());
}

TEST_F (OnScreenValueBox, ARightClickOrCtrlClickLocksItFromTheSubMenu)
{
    for (const auto& [buttons, keys] : { std::pair { juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier), juce::ModifierKeys() },
                                         std::pair { juce::ModifierKeys (left), juce::ModifierKeys (ctrl) } })
    {
        const auto wasLocked = box->locked;
        const auto before = window.getNumChildComponents();
        auto* menu = clickForMenu (*box, window, buttons, keys);
        ASSERT_NE (menu, nullptr);

        // The one entry opens the lock section, whose first entry changes the lock.
        pressKey (*menu, juce::KeyPress::downKey);
        pressKey (*menu, juce::KeyPress::rightKey);
        auto* section = newestMenuIn (window, before + 1);
        ASSERT_NE (section, nullptr) << "the sub-menu opened";
        pressKey (*section, juce::KeyPress::returnKey);
        pumpMessages (20);

        EXPECT_EQ (box->locked, ! wasLocked);
        EXPECT_EQ (box->lockIcon.isVisible(), ! wasLocked);
        EXPECT_EQ (box->getSelectedIndex(), 1) << "no item was chosen";
    }

    EXPECT_EQ (actions.messages, juce::StringArray ({ "LockParameterUpdate", "LockParameterUpdate" }));
    EXPECT_EQ (changes.count, 0);
}

TEST_F (OnScreenValueBox, MenuAnswersAfterTheBoxIsGoneAreDropped)
{
    // The first item of the value menu; "Lock" in the lock menu's section.
    for (const auto& [buttons, path] : { std::pair { juce::ModifierKeys (left), std::vector<int> { juce::KeyPress::downKey } },
                                         std::pair { juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier), std::vector<int> { juce::KeyPress::downKey, juce::KeyPress::rightKey } } })
    {
        box = std::make_unique<orrel::ValueBox>();
        window.addAndMakeVisible (*box);
        box->setBounds (10, 10, 87, 52);
        box->addItem ("Sine", 0.0f);
        box->setSelectedIndex (0, false, false);

        auto* menu = clickForMenu (*box, window, buttons);
        ASSERT_NE (menu, nullptr);
        box.reset();

        for (const auto key : path)
            pressKey (*menu, key);

        pressKey (*newestMenuIn (window, 0), juce::KeyPress::returnKey);
        pumpMessages (50);
        EXPECT_EQ (window.getNumChildComponents(), 0) << "the menus have closed";
    }
}
