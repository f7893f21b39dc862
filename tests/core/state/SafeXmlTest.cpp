#include "ScopedDataRoot.h"

#include <core/state/SafeXml.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
    TEST (SafeXmlTest, RefusesWhatTheParserCannotReadSafely)
    {
        struct Case
        {
            juce::String text;
            bool parsed;
        };

        const auto nested = [] (int levels)
        {
            return juce::String::repeatedString ("<a>", levels) + juce::String::repeatedString ("</a>", levels);
        };

        const Case cases[] {
            { R"(<?xml version="1.0"?><a b="1 &lt; 2"/>)", true },
            { R"(<!DOCTYPE a><a/>)", false },
            { R"(<!doctype a><a/>)", false },
            { R"(<a><!ENTITY e "x"></a>)", false },
            { R"(  <?xml version="1.0"?><a><!-- note --></a>)", true },
            { R"(<a><?pi?>text</a>)", false },
            { R"(<?xml version="1.0"?><?pi?><a/>)", false },
            { R"(<a b="&#x41;&#X42;&#65;&amp;&lt;&unknown-name;"/>)", true },
            { R"(<a b="&#x4)", false },
            { R"(<a>&#x)", false },
            { R"(<a>&#x;</a>)", false },
            { R"(<a>& </a>)", false },
            { R"(<S>&<S>&#x;</S>)", false },
            { nested (SafeXml::maxElements), true },
            { nested (SafeXml::maxElements + 1), false },
            { "<a b=\"" + juce::String::repeatedString ("x", SafeXml::maxBytes - 9) + "\"/>", true },
            { "<a b=\"" + juce::String::repeatedString ("x", SafeXml::maxBytes - 8) + "\"/>", false },
            { juce::String::fromUTF8 ("<a b=\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb5\"/>", 18), true },
            { juce::String::fromUTF8 ("<a b=\"\xff\xff\"/>", 11), false },
            { juce::String::fromUTF8 ("<a b=\"\xc1\xb9\"/>", 11), false },
            { juce::String::fromUTF8 ("<a b=\"\xe0\x80\xb9\"/>", 12), false },
            { juce::String::fromUTF8 ("<a b=\"\xc3\"/>", 10), false },
            { "", false },

            // What comments and CDATA sections hold is not read as markup...
            { R"(<?xml version="1.0"?><!-- & <? --><a><!-- <!ENTITY e "x"> & --></a><!-- <? -->)", true },
            { R"(<a b="1" c='2'><b/><![CDATA[ & <? <!DOCTYPE a> ]]></a>)", true },
            { "<a><![CDATA[" + juce::String::repeatedString ("<b>", SafeXml::maxElements + 1) + "]]></a>", true },
            { juce::String::fromUTF8 ("\xef\xbb\xbf<?xml version=\"1.0\"?><a/>", 28), true },

            // ...but only where the parser is sure to skip them.
            { R"(<a><!-- & </a>)", false },
            { R"(<a><![CDATA[ & </a>)", false },
            { R"(<a b="<!-- & -->"/>)", false },
            { R"(<a <!-- & --> b="1"/>)", false },
            { R"(<a b><!-- & --></a>)", false },
            { R"(<a>&<!-- -->amp;</a>)", false },
        };

        for (const auto& c : cases)
            EXPECT_EQ (SafeXml::parseText (c.text) != nullptr, c.parsed) << c.text.substring (0, 40);
    }

    TEST (SafeXmlTest, ReadsFilesUpToTheLimit)
    {
        const testing_support::ScopedDataRoot root;
        const auto file = root.folder.getChildFile ("document.xml");

        file.replaceWithText (R"(<a b="1"/>)", true, true);
        EXPECT_NE (SafeXml::parseFile (file), nullptr) << "UTF-16 with a byte-order mark";

        file.replaceWithText (R"(<?xml version="1.0"?><a b="1"/>)", false, true);
        EXPECT_NE (SafeXml::parseFile (file), nullptr) << "UTF-8 with a byte-order mark";

        file.replaceWithText ("<a/>" + juce::String::repeatedString (" ", SafeXml::maxBytes));
        EXPECT_EQ (SafeXml::parseFile (file), nullptr);

        EXPECT_EQ (SafeXml::parseFile (root.folder.getChildFile ("missing.xml")), nullptr);
    }

    TEST (SafeXmlTest, DecodesTextFromOutside)
    {
        struct Case
        {
            std::string bytes;
            std::optional<juce::String> text;
        };

        const Case cases[] {
            { "<a/>\r\n", juce::String ("<a/>\r\n") },
            { "", juce::String() },
            { "\xef\xbb\xbf<a/>", juce::String ("<a/>") },
            { "caf\xc3\xa9", juce::String::fromUTF8 ("caf\xc3\xa9") },
            { std::string ("\xff\xfe<\0a\0/\0>\0", 10), juce::String ("<a/>") },
            { std::string ("\xfe\xff\0<\0a\0/\0>", 10), juce::String ("<a/>") },
            { "caf\xc3", std::nullopt },
            { "\xc0\xaf", std::nullopt },
            { "\xed\xa0\x80", std::nullopt },
            { std::string ("\xff\xfe\x00\xd8<\0", 6), std::nullopt }, // a lone surrogate
        };

        for (const auto& c : cases)
        {
            const auto text = SafeXml::decodeText (c.bytes.data(), c.bytes.size());
            EXPECT_EQ (text.value_or ("(none)"), c.text.value_or ("(none)"));
        }
    }

    TEST (SafeXmlTest, ReadsTheFrameworksBinaryBlock)
    {
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("a"), block);
        const auto* data = block.getData();
        const auto size = (int) block.getSize();

        EXPECT_NE (SafeXml::parseHostState (data, size), nullptr);
        EXPECT_EQ (SafeXml::parseHostState (data, 8), nullptr);
        EXPECT_EQ (SafeXml::parseHostState (nullptr, size), nullptr);

        // The stated length may not exceed the data, and must be positive.
        for (const auto length : { -1, 0 })
        {
            juce::MemoryBlock changed (block);
            static_cast<juce::uint32*> (changed.getData())[1] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) length);
            EXPECT_EQ (SafeXml::parseHostState (changed.getData(), size), nullptr) << length;
        }

        juce::MemoryBlock longer (block);
        static_cast<juce::uint32*> (longer.getData())[1] = juce::ByteOrder::swapIfBigEndian (0x7fffffffu);
        EXPECT_NE (SafeXml::parseHostState (longer.getData(), size), nullptr);

        // The text's bytes are checked before any string is made of them.
        const auto withText = [] (const char* text, size_t numBytes)
        {
            juce::MemoryOutputStream out;
            out.writeInt (0x21324356);
            out.writeInt ((int) numBytes);
            out.write (text, numBytes);
            return out.getMemoryBlock();
        };

        const auto malformed = withText ("<a b=\"\xc1\xb9\"/>", 11);
        EXPECT_EQ (SafeXml::parseHostState (malformed.getData(), (int) malformed.getSize()), nullptr);

        const auto marked = withText ("\xef\xbb\xbf<a/>", 7);
        EXPECT_NE (SafeXml::parseHostState (marked.getData(), (int) marked.getSize()), nullptr);
    }
}
