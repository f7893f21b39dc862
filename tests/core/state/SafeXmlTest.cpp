/*
 * Checks which XML input is accepted and which is refused, for whole texts, files, raw bytes and
 * the block in which a host keeps plug-in state. The tests are mostly tables that pair an input
 * with its expected result, many of them just inside or just outside a limit. Whole-document
 * parsing is strict about everything up to the end, whereas the root-only reading ignores whatever
 * follows the root's start tag.
 */
#include "ScopedDataRoot.h"

#include <core/state/SafeXml.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
    // An XML declaration may come first, but any other processing instruction is refused here,
    // before the root or inside it, as is a DOCTYPE or ENTITY declaration in markup.
    TEST (SafeXmlTest, RefusesWhatTheParserCannotReadSafely)
    {
        struct Case
        {
            juce::String text;
            bool parsed;
        };

        const auto nested = [] (int levels) {
            return juce::String::repeatedString ("<a>", levels) + juce::String::repeatedString ("</a>", levels);
        };

        // The markup around the attribute value takes 9 bytes, so maxBytes - 9 letters fill the
        // limit exactly and one more is refused. The UTF-8 cases include overlong forms: c1 b9
        // would decode to 'y' and e0 80 b9 to '9', yet both are refused because a shorter encoding
        // exists.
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

        // The message is cut to 40 characters because some of these texts are as long as the byte
        // limit.
        for (const auto& c : cases)
            EXPECT_EQ (SafeXml::parseText (c.text) != nullptr, c.parsed) << c.text.substring (0, 40);
    }

    // Reading stops at the end of the root's start tag, so 10000 unclosed children, bad bytes or
    // an unended comment after it change nothing. The element comes back with its attributes and
    // no children.
    TEST (SafeXmlTest, ReadsTheRootElementAloneWhateverFollowsItsStartTag)
    {
        struct Case
        {
            std::string bytes;
            const char* root; // the root as text, or null when none is read
            // Set only by a declaration ahead of the root; the DOCTYPE that follows a start tag in
            // the table is not seen.
            bool declaresDtd = false;
        };

        const auto nested = [] (int levels) {
            std::string text;

            for (int i = 0; i < levels; ++i)
                text += "<b>";

            return text;
        };

        // Little-endian UTF-16 with its byte-order mark.
        const auto utf16 = [] (const std::string& ascii) {
            std::string text = "\xff\xfe";

            // The character's own byte comes first and a zero high byte second, which is right for
            // ASCII only.
            for (const auto c : ascii)
                text.append ({ c, '\0' });

            return text;
        };

        // A '>' inside quotes does not end the tag, which is why 'x>y' comes back whole. &#65; and
        // &#x42; become A and B, and an unknown entity leaves its bare name. In front of the root
        // bad bytes do count, even inside a comment. The case with a zero byte states its length,
        // 10, because the literal would otherwise be cut off at that byte.
        const Case cases[] {
            { R"(<a b="1"/>)", R"(<a b="1"/>)" },
            { R"(<a b="1">)" + nested (10000), R"(<a b="1"/>)" },
            { "<?xml version=\"1.0\"?>\r\n<?xml-stylesheet href=\"s.xsl\"?>\r\n<!-- & <? -->\r\n<a b='x>y'><?pi?>text<!DOCTYPE a>", R"(<a b="x&gt;y"/>)" },
            { "<a b=\"1\"><b>\xff\xfe</b><!-- unended", R"(<a b="1"/>)" },
            { R"(<a b="&amp;&#65;&#x42;&unknown;" c = "2" >)", R"(<a b="&amp;ABunknown" c="2"/>)" },
            { "\xef\xbb\xbf<a b=\"1\"/>", R"(<a b="1"/>)" },
            { utf16 ("<a b='1'>") + "\xff\xdb", R"(<a b="1"/>)" }, // a lone surrogate after the start tag
            { R"(<!DOCTYPE a><a b="1"/>)", nullptr, true },
            { R"(<!DOCTYPE a [<!ENTITY e "x">]><a b="&e;"/>)", nullptr, true },
            { R"(<!ENTITY e "x"><a/>)", nullptr, true },
            { R"(<a b="&#x4"/>)", nullptr },
            { R"(<a b="& "/>)", nullptr },
            { "<a b=\"\xc0\xaf\"/>", nullptr },
            { "<!-- \xff --><a/>", nullptr },
            { std::string ("<a b=\"\0\"/>", 10), nullptr },
            { "text<a/>", nullptr },
            { "</a>", nullptr },
            { R"(<a b="1")", nullptr },
            { R"(<a b="1>)", nullptr },
            { "<!-- <a/>", nullptr },
            { "<? <a/>", nullptr },
            { "", nullptr },
        };

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.bytes.substr (0, 40)));
            const auto root = SafeXml::parseRootElement (c.bytes.data(), c.bytes.size());

            if (c.root == nullptr)
                EXPECT_EQ (root.element, nullptr);
            else if (root.element == nullptr)
                ADD_FAILURE() << "no root";
            else
                EXPECT_EQ (root.element->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()), c.root);

            EXPECT_EQ (root.declaresDtd, c.declaresDtd);
        }
    }

    TEST (SafeXmlTest, ReadsFilesUpToTheLimit)
    {
        const testing_support::ScopedDataRoot root;
        const auto file = root.folder.getChildFile ("document.xml");

        // The two flags ask for UTF-16 and for a byte-order mark; with false and true, the next
        // file is UTF-8 with a mark.
        file.replaceWithText (R"(<a b="1"/>)", true, true);
        EXPECT_NE (SafeXml::parseFile (file), nullptr) << "UTF-16 with a byte-order mark";

        file.replaceWithText (R"(<?xml version="1.0"?><a b="1"/>)", false, true);
        EXPECT_NE (SafeXml::parseFile (file), nullptr) << "UTF-8 with a byte-order mark";

        // Trailing spaces are well formed, so this file is refused only for being 4 bytes over the
        // limit.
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

        // The mark selects the byte order and is not part of the text; without one, the bytes are
        // read as UTF-8. Surrogates are refused in both encodings: ed a0 80 spells d800 in UTF-8,
        // and the last case holds d800 followed by '<' instead of its partner.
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
            // The placeholder keeps a refusal from comparing equal to a text with no characters.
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
        // Eight bytes hold the two header words and no text.
        EXPECT_EQ (SafeXml::parseHostState (data, 8), nullptr);
        EXPECT_EQ (SafeXml::parseHostState (nullptr, size), nullptr);

        // The stated length may not exceed the data, and must be positive.
        for (const auto length : { -1, 0 })
        {
            juce::MemoryBlock changed (block);
            // The second 32-bit word is the text's length, stored little-endian; -1 is written as
            // ffffffff and has to be read back as negative.
            static_cast<juce::uint32*> (changed.getData())[1] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) length);
            EXPECT_EQ (SafeXml::parseHostState (changed.getData(), size), nullptr) << length;
        }

        // A stated length far beyond the block is still accepted when the size passed in is the
        // real one.
        juce::MemoryBlock longer (block);
        static_cast<juce::uint32*> (longer.getData())[1] = juce::ByteOrder::swapIfBigEndian (0x7fffffffu);
        EXPECT_NE (SafeXml::parseHostState (longer.getData(), size), nullptr);

        // The text's bytes are checked before any string is made of them.
        const auto withText = [] (const char* text, size_t numBytes) {
            // Builds the same layout by hand: two little-endian words, the second being the
            // length, then the bytes as given with no terminating zero.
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
