#include "ControlTestSupport.h"
#include "PaintingSupport.h"

#include <TestSupport.h>
#include <controls/OrrelLookAndFeel.h>
#include <controls/ParameterLock.h>

#include <vector>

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
        LookAndFeelWithPadlocks() { setLockArtwork ({ makeFilmstrip (1, 64, 64), closedGlyph, openGlyph }); }
    };

    struct Entry
    {
        int id;
        juce::String text;
        const juce::Drawable* icon;
    };

    std::vector<Entry> entriesOf (const juce::PopupMenu& menu)
    {
        std::vector<Entry> found;

        for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
        {
            const auto& i = item.getItem();
            found.push_back ({ i.itemID, i.isSeparator ? "-" : i.text, i.image.get() });
        }

        return found;
    }

    juce::Image paintGlyph (const juce::Drawable& icon)
    {
        return paintInto (28, 32, [&] (juce::Graphics& g)
                          { icon.drawWithin (g, { 0.0f, 0.0f, 28.0f, 32.0f }, juce::RectanglePlacement::centred, 1.0f); });
    }

    bool isClosedPadlock (const juce::Drawable& icon)
    {
        return paintGlyph (icon).getPixelAt (14, 4).getAlpha() > 0;
    }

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

    LookAndFeelWithPadlocks lookAndFeel;
    juce::Component control;
    control.setLookAndFeel (&lookAndFeel);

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
    control.setColour (juce::Label::textColourId, juce::Colours::red);
    orrel::addLockSection (red, control, true, 1);

    EXPECT_TRUE (coloursNear (glyphColour (*entriesOf (plain)[0].icon), 0xff202020)) << "the library's label text";
    EXPECT_TRUE (coloursNear (glyphColour (*entriesOf (red)[0].icon), 0xffff0000));
    control.setLookAndFeel (nullptr);
}

TEST (LockSection, WithoutArtworkTheEntriesStandAlone)
{
    juce::Component control;
    juce::PopupMenu menu;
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
        EXPECT_STREQ (orrel::lockMessageFor (orrel::lockChoiceFor (menuId, firstId)), message);
    }
}

TEST (LockIcon, IsAHiddenThirteenPixelPictureThatTakesNoClicks)
{
    orrel::LockIcon icon;
    EXPECT_EQ (icon.getBounds(), juce::Rectangle<int> (0, 0, 0, 0));
    EXPECT_FALSE (icon.isVisible());

    bool clicksSelf = true, clicksChildren = true;
    icon.getInterceptsMouseClicks (clicksSelf, clicksChildren);
    EXPECT_FALSE (clicksSelf || clicksChildren);
    EXPECT_EQ (icon.getImagePlacement(), juce::RectanglePlacement (juce::RectanglePlacement::centred));

    icon.placeAt ({ 2, 2 });
    EXPECT_EQ (icon.getBounds(), juce::Rectangle<int> (2, 2, 13, 13));
}

TEST (LockArtwork, ComesFromTheControlsLookAndFeel)
{
    LookAndFeelWithPadlocks lookAndFeel;
    juce::Component parent, control;
    parent.addChildComponent (control);

    EXPECT_FALSE (orrel::LockArtwork::of (control).padlock.isValid()) << "the framework's look-and-feel has none";

    parent.setLookAndFeel (&lookAndFeel);
    EXPECT_EQ (orrel::LockArtwork::of (control).padlock.getWidth(), 64) << "inherited from the parent";
    EXPECT_EQ (orrel::LockArtwork::of (control).closedGlyphSvg, closedGlyph);
    parent.setLookAndFeel (nullptr);
}
