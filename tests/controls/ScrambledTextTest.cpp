#include <controls/ScrambledText.h>
#include <core/Constants.h>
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
    juce::MemoryBlock code;
    ASSERT_TRUE (juce::File (DRIFTWELL2_SHARED_CODE_FILE).loadFileAsData (code));
    const auto* begin = static_cast<const char*> (code.getData());
    const auto* end = begin + code.getSize();

    const auto contains = [&] (const juce::String& text)
    {
        const std::string needle = text.toStdString();
        return std::search (begin, end, needle.begin(), needle.end()) != end;
    };

    // A text the code holds in plain, to show that the search finds one.
    ASSERT_TRUE (contains (driftwell::updateText));

    for (const auto& text : { driftwell::feedRootName.toString(), driftwell::feedVersionAttribute.toString(), driftwell::feedNoticeIdAttribute.toString(), driftwell::unreadNoticeMarker.toString(), driftwell::downloadIconMarker.toString(), driftwell::faceIconMarker.toString(), orrel::PluginNotifications::getDefaultFeedBaseUrl() })
        EXPECT_FALSE (contains (text)) << text;
}
