/*
 * Checks how a preset file is recognised: its first bytes are turned into hex text, and a marker
 * written in the same form is looked for there.
 */
#include "ScopedDataRoot.h"

#include <core/state/PresetRecognition.h>

#include <gtest/gtest.h>

namespace
{
    TEST (PresetRecognitionTest, HexTextTakesEachByteAsSigned)
    {
        // A byte is widened as a signed number and printed without leading zeros. So 0a gives "a",
        // while c3 is negative and gives "ffffffc3"; the third case joins "a", "ffffffc3", "7f"
        // and "ffffff80".
        const std::pair<juce::MemoryBlock, const char*> cases[] {
            { juce::MemoryBlock ("<?", 2), "3c3f" },
            { juce::MemoryBlock ("\x00\xff", 2), "0ffffffff" },
            { juce::MemoryBlock ("\x0a\xc3\x7f\x80", 4), "affffffc37fffffff80" },
            { juce::MemoryBlock(), "" },
        };

        for (const auto& [bytes, expected] : cases)
            EXPECT_EQ (PresetRecognition::toHexText (bytes.getData(), bytes.getSize()), expected);
    }

    TEST (PresetRecognitionTest, MarkerMustLieInTheFirstBytesOfAReadableFile)
    {
        const testing_support::ScopedDataRoot root;
        const auto file = [&root] (const char* name, const juce::String& content) {
            const auto f = root.folder.getChildFile (name);
            f.replaceWithText (content);
            return f;
        };

        const auto marked = file ("marked", "<?xml rest");
        // The two characters "<?" are the last ones inside the checked range, so "3c3f" is found,
        // while "3c3f78" needs the "x" just beyond it.
        const auto late = file ("late", juce::String::repeatedString (" ", PresetRecognition::bytesToCheck - 2) + "<?xml");
        const auto empty = file ("empty", "");

        struct Case
        {
            juce::File file;
            const char* marker;
            bool expected;
        };

        // Letter case matters: "3c3F" does not match the lower-case hex text.
        const Case cases[] {
            { marked, "3c3f786d6c", true },
            { marked, "3c3F786d6c", false },
            { marked, "", true },
            { late, "3c3f", true },
            { late, "3c3f78", false },
            { empty, "", false },
            { root.folder, "", false },
            { root.folder.getChildFile ("missing"), "", false },
        };

        for (const auto& c : cases)
            EXPECT_EQ (PresetRecognition::fileHasMarker (c.file, c.marker), c.expected) << c.file.getFileName() << " " << c.marker;
    }
}
