/*
 * Tests parameter locking from the menu through to the control. The first tests take the parts
 * alone: the menu section and its padlock glyphs, the mapping from menu ids to choices and
 * messages, the corner icon and the artwork lookup. The last two run tables of cases over every
 * control in lockableControls, through an adapter that hides how each control is set up, enabled
 * and asked for its state. Each row gets a fresh control, and the control's map entry picks the
 * column of expected results that belongs to it.
 */
#include "ControlTestSupport.h"
#include "PaintingSupport.h"

#include <TestSupport.h>
#include <controls/OrrelButton.h>
#include <controls/OrrelKnob.h>
#include <controls/OrrelLookAndFeel.h>
#include <controls/ParameterLock.h>
#include <controls/ValueBox.h>

#include <functional>
#include <map>
#include <tuple>

namespace
{
    using namespace testing_support;
    using orrel::LockChoice;

    // Padlock stand-ins, black as the product's glyphs are drawn: drawn into a
    // 28 x 32 box the closed one is a tall square, the open one a thin band.
    constexpr const char* closedGlyph = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 448 512"><rect x="0" y="0" width="448" height="448" fill="#000000"/></svg>)";
    constexpr const char* openGlyph = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 448 512"><rect x="0" y="0" width="448" height="100" fill="#000000"/></svg>)";

    struct LookAndFeelWithPadlocks : orrel::OrrelLookAndFeel
    {
        // The one-frame filmstrip serves as the padlock picture, whose width of 64 the artwork
        // test reads back; the two glyphs follow, closed before open.
        LookAndFeelWithPadlocks()
            : orrel::OrrelLookAndFeel (productWithPadlocks ({ makeFilmstrip (1, 64, 64), closedGlyph, openGlyph }))
        {
        }
    };

    // A flattened menu entry. The icon is borrowed from the menu, so it is valid only while that
    // menu lives, and it is null for an entry without a picture.
    struct Entry
    {
        int id;
        juce::String text;
        const juce::Drawable* icon;
    };

    std::vector<Entry> entriesOf (const juce::PopupMenu& menu)
    {
        std::vector<Entry> found;

        // The iterator stays on the top level unless told to recurse, so entries of a sub-menu
        // would not be listed.
        for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
        {
            const auto& i = item.getItem();
            found.push_back ({ i.itemID, i.isSeparator ? "-" : i.text, i.image.get() });
        }

        return found;
    }

    // drawWithin fits the shape's own bounds, not the SVG's view box, and centres them. At 448
    // units to 28 pixels the closed glyph becomes 28 x 28 and covers y 2 to 30, while the open one
    // is 6.25 high and covers about y 13 to 19.
    juce::Image paintGlyph (const juce::Drawable& icon)
    {
        return paintInto (28, 32, [&] (juce::Graphics& g) { icon.drawWithin (g, { 0.0f, 0.0f, 28.0f, 32.0f }, juce::RectanglePlacement::centred, 1.0f); });
    }

    // Row 4 lies inside the closed square but well above the open band, so any paint there tells
    // the two glyphs apart.
    bool isClosedPadlock (const juce::Drawable& icon)
    {
        return paintGlyph (icon).getPixelAt (14, 4).getAlpha() > 0;
    }

    // The centre of the box is covered by both glyphs, so the colour can be read whichever one is
    // shown.
    juce::Colour glyphColour (const juce::Drawable& icon)
    {
        return paintGlyph (icon).getPixelAt (14, 16);
    }
}

TEST (LockSection, ShowsTheEntryThatChangesTheStateWithItsPadlock)
{
    struct Case
    {
        bool locked;
        int firstId;
        int firstEntryId;
        const char* firstEntry;
    };

    // A component does not own its look-and-feel, so the look-and-feel is declared first and
    // outlives the control.
    LookAndFeelWithPadlocks lookAndFeel;
    juce::Component control;
    control.setLookAndFeel (&lookAndFeel);

    // Lock keeps the first id and Unlock the one after it, although only one of them is in the
    // menu at a time. With first id 5, an unlocked control offers 5 and a locked one 6, while the
    // two entries for all parameters stay at 7 and 8.
    for (const auto& [locked, firstId, firstEntryId, firstEntry] : { Case { false, 1, 1, "Lock" },
                                                                     Case { true, 1, 2, "Unlock" },
                                                                     Case { false, 5, 5, "Lock" },
                                                                     Case { true, 5, 6, "Unlock" } })
    {
        juce::PopupMenu menu;
        orrel::addLockSection (menu, control, locked, firstId);
        const auto entries = entriesOf (menu);

        ASSERT_EQ (entries.size(), 4u);
        EXPECT_EQ (entries[0].id, firstEntryId);
        EXPECT_EQ (entries[0].text, firstEntry);
        EXPECT_EQ (entries[1].text, "-");
        EXPECT_EQ (entries[2].id, firstId + 2);
        EXPECT_EQ (entries[2].text, "Lock All");
        EXPECT_EQ (entries[3].id, firstId + 3);
        EXPECT_EQ (entries[3].text, "Unlock All");
        EXPECT_EQ (entries[2].icon, nullptr);

        ASSERT_NE (entries[0].icon, nullptr);
        // The glyph shows the present state, not what the entry will do: "Unlock" comes with the
        // closed padlock.
        EXPECT_EQ (isClosedPadlock (*entries[0].icon), locked) << firstEntry;
    }

    control.setLookAndFeel (nullptr);
}

TEST (LockSection, GlyphsTakeTheControlsTextColour)
{
    LookAndFeelWithPadlocks lookAndFeel;
    juce::Component control;
    control.setLookAndFeel (&lookAndFeel);

    juce::PopupMenu plain, red;
    orrel::addLockSection (plain, control, true, 1);
    // The colour changes between the two menus but both glyphs are read afterwards, so this also
    // checks that a glyph keeps the colour the control had when the section was added.
    control.setColour (juce::Label::textColourId, juce::Colours::red);
    orrel::addLockSection (red, control, true, 1);

    // The glyph itself is black, 32 levels below this grey in each colour channel and far outside
    // the tolerance of 2, so a glyph that was not recoloured fails.
    EXPECT_TRUE (coloursNear (glyphColour (*entriesOf (plain)[0].icon), 0xff202020)) << "the library's label text";
    EXPECT_TRUE (coloursNear (glyphColour (*entriesOf (red)[0].icon), 0xffff0000));
    control.setLookAndFeel (nullptr);
}

TEST (LockSection, WithoutArtworkTheEntriesStandAlone)
{
    juce::Component control;
    juce::PopupMenu menu;
    // No look-and-feel with padlocks is set here; the section must keep its four entries and leave
    // only the icon out.
    orrel::addLockSection (menu, control, false, 1);

    const auto entries = entriesOf (menu);
    ASSERT_EQ (entries.size(), 4u);
    EXPECT_EQ (entries[0].icon, nullptr);
}

TEST (LockSection, MenuIdsNameTheirEntries)
{
    struct Case
    {
        int menuId, firstId;
        LockChoice choice;
        const char* message;
    };

    // The choice depends on the distance from the first id: 0 to 3 are lock, unlock, lock all and
    // unlock all, and anything else is none. So id 4 is unlock all when the section starts at 1,
    // but lies before the section when it starts at 5. Id 0 is what a popup menu returns when it
    // is dismissed.
    for (const auto& [menuId, firstId, choice, message] : { Case { 0, 1, LockChoice::none, nullptr },
                                                            Case { 1, 1, LockChoice::lock, "LockParameterUpdate" },
                                                            Case { 2, 1, LockChoice::unlock, "LockParameterUpdate" },
                                                            Case { 3, 1, LockChoice::lockAll, "LockParameterAll" },
                                                            Case { 4, 1, LockChoice::unlockAll, "unLockParameterAll" },
                                                            Case { 5, 1, LockChoice::none, nullptr },
                                                            Case { 8, 1, LockChoice::none, nullptr },
                                                            Case { 4, 5, LockChoice::none, nullptr },
                                                            Case { 5, 5, LockChoice::lock, "LockParameterUpdate" },
                                                            Case { 6, 5, LockChoice::unlock, "LockParameterUpdate" },
                                                            Case { 7, 5, LockChoice::lockAll, "LockParameterAll" },
                                                            Case { 8, 5, LockChoice::unlockAll, "unLockParameterAll" },
                                                            Case { 9, 5, LockChoice::none, nullptr },
                                                            Case { -1, 1, LockChoice::none, nullptr } })
    {
        EXPECT_EQ (orrel::lockChoiceFor (menuId, firstId), choice) << menuId << " from " << firstId;
        // EXPECT_STREQ takes null pointers and treats two of them as equal, which is how the rows
        // without a message pass.
        EXPECT_STREQ (orrel::lockMessageFor (orrel::lockChoiceFor (menuId, firstId)), message);
    }
}

TEST (LockIcon, IsAHiddenThirteenPixelPictureThatTakesNoClicks)
{
    orrel::LockIcon icon;
    EXPECT_EQ (icon.getBounds(), juce::Rectangle<int> (0, 0, 0, 0));
    EXPECT_FALSE (icon.isVisible());

    // Both flags start out true, so the false values can only have come from the icon.
    bool clicksSelf = true, clicksChildren = true;
    icon.getInterceptsMouseClicks (clicksSelf, clicksChildren);
    EXPECT_FALSE (clicksSelf || clicksChildren);
    EXPECT_EQ (icon.getImagePlacement(), juce::RectanglePlacement (juce::RectanglePlacement::centred));

    // The icon sits 2 pixels in from the given corner on both axes, so (30, 40) puts it at (32,
    // 42).
    icon.placeAtCornerOf ({});
    EXPECT_EQ (icon.getBounds(), juce::Rectangle<int> (2, 2, 13, 13));
    icon.placeAtCornerOf ({ 30, 40 });
    EXPECT_EQ (icon.getBounds(), juce::Rectangle<int> (32, 42, 13, 13));

    juce::Component control;

    // Both conditions have to hold. The last row makes sure that a locked but hidden control does
    // not leave its icon behind, since the row before it ends hidden and the first one shown.
    for (const auto& [visible, locked, shown] : { std::tuple { true, true, true }, std::tuple { true, false, false }, std::tuple { false, true, false } })
    {
        control.setVisible (visible);
        icon.showWhileVisibleAndLocked (control, locked);
        EXPECT_EQ (icon.isVisible(), shown) << "visible " << visible << ", locked " << locked;
    }
}

TEST (LockArtwork, ComesFromTheControlsLookAndFeel)
{
    LookAndFeelWithPadlocks lookAndFeel;
    juce::Component parent, control;
    // The control gets no look-and-feel of its own, so whatever is found below must come through
    // the parent. The lookup is repeated after the parent's changes because each call reads the
    // current one.
    parent.addChildComponent (control);

    EXPECT_FALSE (orrel::LockArtwork::of (control).padlock.isValid()) << "the framework's look-and-feel has none";

    parent.setLookAndFeel (&lookAndFeel);
    EXPECT_EQ (orrel::LockArtwork::of (control).padlock.getWidth(), 64) << "inherited from the parent";
    EXPECT_EQ (orrel::LockArtwork::of (control).closedGlyphSvg, closedGlyph);
    parent.setLookAndFeel (nullptr);
}

//==============================================================================
namespace
{
    /** A lockable control as the lock table drives it. Each control of the
        library adds its own. */
    struct LockableUnderTest
    {
        // The tables hold the adapters as pointers to this base and delete them through it.
        virtual ~LockableUnderTest() = default;
        // Sets only which locks are enabled; the lock state itself changes through setLocked or
        // choose.
        virtual void enable (bool lock, bool randomLock) = 0;
        virtual void setLocked (bool value) = 0;
        // Takes the full menu id, so callers add firstLockId to an entry's offset.
        virtual void choose (int menuId) = 0;
        virtual bool locked() const = 0;
        virtual bool randomLocked() const = 0;
        virtual bool iconVisible() const = 0;
        virtual int firstLockId() const = 0;
        virtual juce::ActionBroadcaster& broadcaster() = 0;
    };

    struct KnobUnderTest : LockableUnderTest
    {
        KnobUnderTest()
        {
            knob.attachToParameter (&parameter, {}, 0, 0, 0);
            // Components start out hidden, and the tables expect the lock icon of a visible
            // control.
            knob.setVisible (true);
        }

        void enable (bool lock, bool randomLock) override
        {
            knob.lockEnabled = lock;
            knob.randomLockEnabled = randomLock;
        }

        void setLocked (bool value) override { knob.setLocked (value); }
        void choose (int menuId) override { knob.handleMenuResult (menuId); }
        bool locked() const override { return knob.locked; }
        bool randomLocked() const override { return knob.randomLocked; }
        bool iconVisible() const override { return knob.lockIcon.isVisible(); }
        int firstLockId() const override { return orrel::LockMenuIds::knobAndButton; }
        juce::ActionBroadcaster& broadcaster() override { return knob; }

        // The order of these members matters: the host has to exist before it can supply the
        // parameter, and the knob, declared last, is destroyed before the parameter it is attached
        // to.
        FakeParameterHost host;
        FakeParameter& parameter = host.add (std::make_unique<FakeParameter>());
        orrel::OrrelKnob knob;
    };

    /** A button has no random lock: the randomiser reads its lock. */
    struct ButtonUnderTest : LockableUnderTest
    {
        ButtonUnderTest()
        {
            button.attachToParameter (&parameter, {}, {}, 0, 0);
            button.setVisible (true);
        }

        // The second flag is dropped, so rows that differ only in the random lock must expect the
        // same from a button.
        void enable (bool lock, bool) override { button.lockEnabled = lock; }
        void setLocked (bool value) override { button.setLocked (value); }
        void choose (int menuId) override { button.handleMenuResult (menuId); }
        bool locked() const override { return button.locked; }
        // Reports the same flag as locked(), so the two values in a button's expected column
        // always have to be equal.
        bool randomLocked() const override { return button.locked; }
        bool iconVisible() const override { return button.lockIcon.isVisible(); }
        int firstLockId() const override { return orrel::LockMenuIds::knobAndButton; }
        juce::ActionBroadcaster& broadcaster() override { return button; }

        FakeParameterHost host;
        FakeParameter& parameter = host.add (std::make_unique<FakeParameter> ("Sync L", 0.0f, 2));
        orrel::OrrelButton button;
    };

    // A value box is tested without a parameter. It numbers its lock entries from a different
    // first id and takes lock results through a method of its own; the adapter evens out both.
    struct ValueBoxUnderTest : LockableUnderTest
    {
        ValueBoxUnderTest() { box.setVisible (true); }

        void enable (bool lock, bool randomLock) override
        {
            box.lockEnabled = lock;
            box.randomLockEnabled = randomLock;
        }

        void setLocked (bool value) override { box.setLocked (value); }
        void choose (int menuId) override { box.handleLockMenuResult (menuId); }
        bool locked() const override { return box.locked; }
        bool randomLocked() const override { return box.randomLocked; }
        bool iconVisible() const override { return box.lockIcon.isVisible(); }
        int firstLockId() const override { return orrel::LockMenuIds::valueBoxAndChoiceBox; }
        juce::ActionBroadcaster& broadcaster() override { return box; }

        orrel::ValueBox box;
    };

    struct Flags
    {
        bool locked, randomLocked;
    };

    /** A lock choice made with some of the locks enabled; menu entries are
        offsets from the control's first lock id, 4 is past the section. What
        follows differs by control where their setLocked rules differ. */
    struct ChoiceCase
    {
        bool lockEnabled, randomLockEnabled, lockedBefore;
        int entry;
        Flags knob, button, valueBox;
        bool iconVisible;
        const char* message;
    };

    struct LockState
    {
        bool locked, randomLocked, iconVisible;
    };

    /** setLocked with some of the locks enabled, on a visible control. */
    struct SetLockedCase
    {
        bool lockEnabled, randomLockEnabled, value;
        LockState knob, button, valueBox;
    };

    // Ties a control to its column in each table through pointers to members: for the button,
    // c.*expected reads c.button. A new control needs an adapter, a column in both case structs
    // with a value in every row, and an entry in the map below.
    struct LockableControl
    {
        std::function<std::unique_ptr<LockableUnderTest>()> make;
        Flags ChoiceCase::*expected;
        LockState SetLockedCase::*afterSetLocked;
    };

    const std::map<juce::String, LockableControl> lockableControls {
        { "knob", { [] { return std::make_unique<KnobUnderTest>(); }, &ChoiceCase::knob, &SetLockedCase::knob } },
        { "button", { [] { return std::make_unique<ButtonUnderTest>(); }, &ChoiceCase::button, &SetLockedCase::button } },
        { "value box", { [] { return std::make_unique<ValueBoxUnderTest>(); }, &ChoiceCase::valueBox, &SetLockedCase::valueBox } },
    };
}

TEST (LockChoices, EachControlAppliesTheChoiceAndReportsIt)
{
    // Lock All and Unlock All leave the control's own state alone and only send their message. A
    // single lock is reported even where nothing is enabled: in the fifth row the knob stays
    // unlocked, yet the message goes out. In the last row the entry is past the section, so
    // nothing changes and nothing is sent.
    const ChoiceCase cases[] {
        { true, true, false, 0, { true, true }, { true, true }, { true, true }, true, "LockParameterUpdate" },
        { true, true, true, 1, { false, false }, { false, false }, { false, false }, false, "LockParameterUpdate" },
        { true, false, false, 0, { true, true }, { true, true }, { true, false }, true, "LockParameterUpdate" },
        { false, true, false, 0, { false, true }, { true, true }, { false, true }, false, "LockParameterUpdate" },
        { false, false, false, 0, { false, false }, { true, true }, { false, false }, false, "LockParameterUpdate" },
        { true, true, false, 2, { false, false }, { false, false }, { false, false }, false, "LockParameterAll" },
        { true, true, true, 3, { true, true }, { true, true }, { true, true }, true, "unLockParameterAll" },
        { true, true, true, 4, { true, true }, { true, true }, { true, true }, true, nullptr },
    };

    for (const auto& [name, lockable] : lockableControls)
    {
        for (const auto& c : cases)
        {
            auto control = lockable.make();
            ActionRecorder messages;
            // The recorder is registered before any state is set, so a message sent by setLocked
            // would be caught as well and fail the row.
            control->broadcaster().addActionListener (&messages);
            // What setLocked does depends on the enabled locks, so the starting state is set with
            // both enabled and only then narrowed to the row's. A button without its lock would
            // otherwise start locked even where the row asks for unlocked.
            control->enable (true, true);
            control->setLocked (c.lockedBefore);
            control->enable (c.lockEnabled, c.randomLockEnabled);

            control->choose (control->firstLockId() + c.entry);
            // A dismissed menu must neither undo the choice before it nor send a second message.
            control->choose (0);
            // Action messages are posted to the message queue, so they reach the recorder only
            // once the queue has run.
            pumpMessages (10);

            const auto row = name + ", entry " + juce::String (c.entry) + (c.lockEnabled ? ", lock" : "") + (c.randomLockEnabled ? ", random lock" : "");
            // Picks this control's pair out of the row; the icon and the message are the same for
            // all controls.
            const auto& expected = c.*lockable.expected;
            EXPECT_EQ (control->locked(), expected.locked) << row;
            EXPECT_EQ (control->randomLocked(), expected.randomLocked) << row;
            EXPECT_EQ (control->iconVisible(), c.iconVisible) << row;
            // Compares the whole list, so a message sent twice fails as surely as one that is
            // missing.
            EXPECT_EQ (messages.messages, c.message != nullptr ? juce::StringArray (c.message) : juce::StringArray()) << row;
            // The recorder is declared after the control and destroyed first, so it must be taken
            // off while both exist.
            control->broadcaster().removeActionListener (&messages);
        }
    }
}

TEST (LockChoices, SetLockedFollowsWhatIsEnabled)
{
    // A knob copies the value into its random lock when either lock is enabled,
    // a value box only when its random lock is; a button without its lock
    // ends up locked whatever the value, and shows no icon.
    const SetLockedCase cases[] {
        { true, true, true, { true, true, true }, { true, true, true }, { true, true, true } },
        { true, false, true, { true, true, true }, { true, true, true }, { true, false, true } },
        { false, true, true, { false, true, false }, { true, true, false }, { false, true, false } },
        { false, false, true, { false, false, false }, { true, true, false }, { false, false, false } },
        { true, true, false, { false, false, false }, { false, false, false }, { false, false, false } },
    };

    for (const auto& [name, lockable] : lockableControls)
    {
        for (const auto& c : cases)
        {
            auto control = lockable.make();
            // The flags have to be set first, because setLocked applies the rules for whatever is
            // enabled at that moment.
            control->enable (c.lockEnabled, c.randomLockEnabled);
            control->setLocked (c.value);

            const auto row = name + ", value " + juce::String ((int) c.value) + (c.lockEnabled ? ", lock" : "") + (c.randomLockEnabled ? ", random lock" : "");
            const auto& expected = c.*lockable.afterSetLocked;
            EXPECT_EQ (control->locked(), expected.locked) << row;
            EXPECT_EQ (control->randomLocked(), expected.randomLocked) << row;
            EXPECT_EQ (control->iconVisible(), expected.iconVisible) << row;
        }
    }
}
