#include <controls/ScrambledText.h>
#include <editor/WindowTexts.h>
#include <notifications/FeedTexts.h>
#include <notifications/PluginNotifications.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
    inline constexpr orrel::ScrambledText ascii { "vl-upd" };
    inline constexpr orrel::ScrambledText empty { "" };
    inline constexpr orrel::ScrambledText quoted { "He said \"no\" & left <now>" };
    inline constexpr orrel::ScrambledText accented { "Gr\xc3\xbc\xc3\x9f"
                                                     "e aus K\xc3\xb6ln" };

    /** The shared code's library as it was built, to look for texts in. */
    struct ShippedCode
    {
        ShippedCode() { loaded = juce::File (DRIFTWELL2_SHARED_CODE_FILE).loadFileAsData (code); }

        bool wasLoaded() const { return loaded; }

        bool contains (const juce::String& text) const
        {
            const auto* begin = static_cast<const char*> (code.getData());
            const auto* end = begin + code.getSize();
            const std::string needle = text.toStdString();
            return std::search (begin, end, needle.begin(), needle.end()) != end;
        }

        juce::MemoryBlock code;
        bool loaded = false;
    };
}

TEST (ScrambledText, GivesBackItsText)
{
    EXPECT_EQ (ascii.toString(), "vl-upd");
    EXPECT_EQ (empty.toString(), "");
    EXPECT_EQ (quoted.toString(), "He said \"no\" & left <now>");
    EXPECT_EQ (accented.toString(), juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f"
                                                            "e aus K\xc3\xb6ln"));
}

TEST (ScrambledText, StoresNoReadableCharacter)
{
    for (const auto c : quoted.getStoredBytes())
        EXPECT_GE ((unsigned char) c, 0x80u);

    // The terminating zero is stored mixed as well.
    EXPECT_NE (ascii.getStoredBytes().back(), 0);
}

TEST (ScrambledText, TheFeedTextsAreNotInTheShippedCodeAsPlainText)
{
    const ShippedCode code;
    ASSERT_TRUE (code.wasLoaded());

    // A text the code holds in plain, to show that the search finds one.
    ASSERT_TRUE (code.contains (feedTexts::updateText));

    for (const auto& text : { feedTexts::feedRootName.toString(), feedTexts::feedVersionAttribute.toString(), feedTexts::feedNoticeIdAttribute.toString(), feedTexts::unreadNoticeMarker.toString(), feedTexts::downloadIconMarker.toString(), feedTexts::faceIconMarker.toString(), orrel::PluginNotifications::getDefaultFeedBaseUrl() })
        EXPECT_FALSE (code.contains (text)) << text;
}

TEST (ScrambledText, TheAboutPanelTextsAreNotInTheShippedCodeAsPlainText)
{
    const ShippedCode code;
    ASSERT_TRUE (code.wasLoaded());

    // The texts that the code holds nowhere else: "Version " (in the update
    // notice), " (", the maker's name, the framework's and "Typeface" are in it
    // in plain anyway.
    for (const auto& text : { windowTexts::aboutBuildTag.toString(), windowTexts::aboutFirstCreditHeading.toString(), windowTexts::aboutSecondCreditHeading.toString(), windowTexts::aboutThirdCreditLine.toString() })
        EXPECT_FALSE (code.contains (text)) << text;
}

TEST (ScrambledText, TheWindowTextsAreNotInTheShippedCodeAsPlainText)
{
    const ShippedCode code;
    ASSERT_TRUE (code.wasLoaded());

    // The texts that the code holds nowhere else; the button titles, the
    // preset pattern and "About" are in it in plain anyway.
    using namespace windowTexts;

    for (const auto& text : { userPresetsSubPath.toString(), factoryPresetMarker.toString(), saveErrorTitle.toString(), overwriteQuestion.toString(), deleteQuestion.toString(), notificationsOffTitle.toString(), notificationsOffText.toString(), noNotificationsTitle.toString(), noNotificationsText.toString(), limiterItem.toString(), windowSizeMenu.toString(), smallSizeItem.toString(), normalSizeItem.toString(), largeSizeItem.toString(), stateMenu.toString(), copyStateItem.toString(), pasteStateItem.toString(), notificationsItem.toString(), leftHandedItem.toString(), openGLItem.toString(), manualItem.toString() })
        EXPECT_FALSE (code.contains (text)) << text;
}
