#include "SafeXml.h"

#include "DataFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace SafeXml
{
    namespace
    {
        // The framework's marker at the start of a binary XML block.
        constexpr juce::uint32 binaryXmlMagic = 0x21324356;
        constexpr int binaryXmlHeaderSize = 8;

        bool declaresDtdOrEntities (const juce::String& text)
        {
            return text.containsIgnoreCase ("<!DOCTYPE") || text.containsIgnoreCase ("<!ENTITY");
        }

        // Well-formed UTF-8 as the standard defines it. The framework's own check
        // lets overlong forms through, and its string functions then size a copy
        // by the decoded characters but copy the longer bytes.
        bool isWellFormedUtf8 (const char* text, size_t numBytes)
        {
            const auto* bytes = reinterpret_cast<const juce::uint8*> (text);
            const auto* end = bytes + numBytes;

            while (bytes < end)
            {
                const auto lead = *bytes++;

                if (lead < 0x80)
                    continue;

                int numContinuations = 0;
                juce::uint8 low = 0x80, high = 0xbf; // the allowed range of the first continuation byte

                if (lead >= 0xc2 && lead <= 0xdf)
                    numContinuations = 1;
                else if (lead >= 0xe0 && lead <= 0xef)
                    numContinuations = 2;
                else if (lead >= 0xf0 && lead <= 0xf4)
                    numContinuations = 3;
                else
                    return false;

                if (lead == 0xe0)
                    low = 0xa0;
                else if (lead == 0xed)
                    high = 0x9f;
                else if (lead == 0xf0)
                    low = 0x90;
                else if (lead == 0xf4)
                    high = 0x8f;

                if (end - bytes < numContinuations || *bytes < low || *bytes > high)
                    return false;

                for (int i = 0; i < numContinuations; ++i)
                    if ((*bytes++ & 0xc0) != 0x80)
                        return false;
            }

            return true;
        }

        constexpr auto npos = std::string_view::npos;

        bool isBlank (char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

        // ASCII name characters: all of them are name characters to the
        // framework's parser too, which also takes further letters.
        bool isAsciiNameChar (char c)
        {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   || c == '_' || c == '-' || c == ':' || c == '.';
        }

        size_t skipBlanks (std::string_view text, size_t i)
        {
            while (i < text.size() && isBlank (text[i]))
                ++i;

            return i;
        }

        size_t skipName (std::string_view text, size_t i)
        {
            while (i < text.size() && isAsciiNameChar (text[i]))
                ++i;

            return i;
        }

        // Just past the terminator's first occurrence from the position on, or npos.
        size_t endOf (std::string_view text, size_t from, std::string_view terminator)
        {
            const auto found = text.find (terminator, from);
            return found == npos ? npos : found + terminator.size();
        }

        // Just past the ">" of the tag whose "<" is at the position, when the tag
        // has the strict form <name attribute="value" ...>, <name .../> or
        // </name>; npos for any other form.
        size_t endOfStrictTag (std::string_view text, size_t i)
        {
            const bool closing = text.compare (i, 2, "</") == 0;
            i += closing ? 2 : 1;

            const auto nameEnd = skipName (text, i);

            if (nameEnd == i)
                return npos;

            i = skipBlanks (text, nameEnd);

            if (closing)
                return text.compare (i, 1, ">") == 0 ? i + 1 : npos;

            for (;;)
            {
                if (text.compare (i, 2, "/>") == 0)
                    return i + 2;

                if (text.compare (i, 1, ">") == 0)
                    return i + 1;

                const auto attributeEnd = skipName (text, i);

                if (attributeEnd == i)
                    return npos;

                i = skipBlanks (text, attributeEnd);

                if (text.compare (i, 1, "=") != 0)
                    return npos;

                i = skipBlanks (text, i + 1);

                if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
                    return npos;

                const auto closingQuote = text.find (text[i], i + 1);

                if (closingQuote == npos)
                    return npos;

                i = skipBlanks (text, closingQuote + 1);
            }
        }

        // The text as the checks below see it: each comment and CDATA section
        // becomes one blank, because the framework's parser skips comments and
        // takes CDATA as plain text, so an "&", "<?" or markup inside them is
        // harmless. A section counts only between tags, and only while every tag
        // before it has the strict form: after anything else the parser may be
        // inside a tag or an attribute value where this scan sees none, so the
        // rest of the text stays as it is and is checked in full.
        juce::String withoutCommentsAndCdata (const juce::String& text)
        {
            const std::string_view all (text.toRawUTF8());
            std::string kept;
            size_t keptUpTo = 0;

            for (auto i = all.find ('<'); i != npos; i = all.find ('<', i))
            {
                const bool isComment = all.compare (i, 4, "<!--") == 0;
                const bool isCdata = all.compare (i, 9, "<![CDATA[") == 0;
                size_t end;

                if (isComment)
                    end = endOf (all, i + 4, "-->");
                else if (isCdata)
                    end = endOf (all, i + 9, "]]>");
                else if (all.compare (i, 2, "<?") == 0)
                    end = endOf (all, i + 2, "?>");
                else
                    end = endOfStrictTag (all, i);

                if (end == npos)
                    break;

                if (isComment || isCdata)
                {
                    kept.append (all, keptUpTo, i - keptUpTo).append (1, ' ');
                    keptUpTo = end;
                }

                i = end;
            }

            if (keptUpTo == 0)
                return text;

            kept.append (all, keptUpTo);
            return juce::String::fromUTF8 (kept.data(), (int) kept.size());
        }

        // The framework's parser never gets past a processing instruction inside
        // an element's content, so only the XML declaration at the start is taken.
        bool hasProcessingInstructions (const juce::String& text)
        {
            auto rest = text.trimStart();

            if (rest.startsWith ("<?xml"))
                rest = rest.fromFirstOccurrenceOf ("?>", false, false);

            return rest.contains ("<?");
        }

        bool isNameStart (juce::juce_wchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
        bool isNameChar (juce::juce_wchar c) { return isNameStart (c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }
        bool isDecimalDigit (juce::juce_wchar c) { return c >= '0' && c <= '9'; }
        bool isHexDigit (juce::juce_wchar c) { return juce::CharacterFunctions::getHexDigitValue (c) >= 0; }

        // Steps over a reference after its "&": "name;", "#digits;" or
        // "#xhexdigits;". False when it is none of these.
        bool skipReference (juce::String::CharPointerType& p)
        {
            auto isPart = isNameChar;

            if (*p == '#')
            {
                ++p;
                isPart = isDecimalDigit;

                if (*p == 'x' || *p == 'X')
                {
                    ++p;
                    isPart = isHexDigit;
                }
            }
            else if (! isNameStart (*p))
            {
                return false;
            }

            if (! isPart (*p))
                return false;

            while (isPart (*p))
                ++p;

            return *p == ';';
        }

        // The framework's parser takes an unknown entity name up to the next ";"
        // whatever it holds and parses it again as markup, and it steps past the
        // end of a hexadecimal reference that the text's end cuts short: every
        // "&" must begin a well-formed reference.
        bool hasMalformedReferences (const juce::String& text)
        {
            for (auto p = text.getCharPointer(); ! p.isEmpty();)
                if (p.getAndAdvance() == '&' && ! skipReference (p))
                    return true;

            return false;
        }

        bool hasTooManyElements (const juce::String& text)
        {
            int openings = 0;

            for (auto p = text.getCharPointer(); ! p.isEmpty();)
                if (p.getAndAdvance() == '<' && *p != '/' && ++openings > maxElements)
                    return true;

            return false;
        }

        // A leading byte-order mark is dropped from UTF-8 text, since it says
        // nothing in UTF-8 and the framework's parser would stop at it.
        std::string_view withoutByteOrderMark (const char* data, size_t numBytes)
        {
            if (numBytes >= 3 && juce::CharPointer_UTF8::isByteOrderMark (data))
                return { data + 3, numBytes - 3 };

            return { data, numBytes };
        }

        std::optional<juce::String> utf8Text (const char* data, size_t numBytes)
        {
            const auto bytes = withoutByteOrderMark (data, numBytes);

            // Checked on the bytes, before a string is made of them: the
            // framework's string functions step over a character by its first
            // byte alone, so malformed UTF-8 would make them read and write past
            // the ends of their buffers.
            if (! isWellFormedUtf8 (bytes.data(), bytes.size()))
                return {};

            return juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
        }

        // Hands the reader the bytes as UTF-8, not yet checked. UTF-16 text is
        // known by its byte-order mark; the framework converts it, and what it
        // makes is checked like any UTF-8, since a lone surrogate comes out
        // malformed.
        template <typename Reader>
        auto readAsUtf8 (const void* data, size_t numBytes, Reader&& read)
        {
            const auto* bytes = static_cast<const char*> (data);

            if (numBytes >= 2
                && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes) || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes)))
            {
                const auto converted = juce::String::createStringFromData (bytes, (int) numBytes);
                return read (converted.toRawUTF8(), converted.getCharPointer().sizeInBytes() - 1);
            }

            return read (bytes, numBytes);
        }

        // Where the root's start tag begins: past blanks, the XML declaration,
        // comments and processing instructions, which the parser skips before
        // the root too. npos when the text ends first or anything else comes.
        size_t startOfRoot (std::string_view text)
        {
            for (size_t i = 0;;)
            {
                i = skipBlanks (text, i);

                if (text.compare (i, 4, "<!--") == 0)
                    i = endOf (text, i + 4, "-->");
                else if (text.compare (i, 2, "<?") == 0)
                    i = endOf (text, i + 2, "?>");
                else
                    return text.compare (i, 1, "<") == 0 ? i : npos;

                if (i == npos)
                    return npos;
            }
        }

        // Just past the ">" that ends the tag whose "<" is at the position, or
        // npos. Only quoted values are stepped over: whether the tag is
        // well-formed the parser finds out, from the tag's own text.
        size_t endOfStartTag (std::string_view text, size_t i)
        {
            for (++i; i < text.size(); ++i)
            {
                if (text[i] == '>')
                    return i + 1;

                if (text[i] == '"' || text[i] == '\'')
                {
                    i = text.find (text[i], i + 1);

                    if (i == npos)
                        return npos;
                }
            }

            return npos;
        }

        RootElement rootElementOf (const char* data, size_t numBytes)
        {
            const auto text = withoutByteOrderMark (data, numBytes);
            const auto start = startOfRoot (text);
            const auto end = start == npos ? npos : endOfStartTag (text, start);

            // What comes before the end of the root's start tag is all that is
            // read; what follows is never looked at, nor made into a string.
            if (end == npos || text.substr (0, end).find ('\0') != npos || ! isWellFormedUtf8 (text.data(), end))
                return {};

            if (declaresDtdOrEntities (juce::String::fromUTF8 (text.data(), (int) end)))
                return { nullptr, true };

            auto tag = juce::String::fromUTF8 (text.data() + start, (int) (end - start));

            if (hasMalformedReferences (tag))
                return {};

            // The parser gets the start tag alone, made self-closing, so that it
            // has nothing else to read, nest into or expand.
            if (! tag.endsWith ("/>"))
                tag = tag.dropLastCharacters (1) + "/>";

            return { juce::XmlDocument (tag).getDocumentElement (true), false };
        }

        std::unique_ptr<juce::XmlElement> parseCheckedText (const juce::String& text)
        {
            const auto markup = withoutCommentsAndCdata (text);

            if (declaresDtdOrEntities (markup) || hasProcessingInstructions (markup) || hasMalformedReferences (markup)
                || hasTooManyElements (markup))
                return {};

            return juce::XmlDocument (text).getDocumentElement();
        }

        std::unique_ptr<juce::XmlElement> parseBytes (const char* data, size_t numBytes)
        {
            if (numBytes > (size_t) maxBytes)
                return {};

            const auto text = utf8Text (data, numBytes);
            return text.has_value() ? parseCheckedText (*text) : nullptr;
        }
    }

    std::optional<juce::String> decodeText (const void* data, size_t numBytes)
    {
        return readAsUtf8 (data, numBytes, utf8Text);
    }

    RootElement parseRootElement (const void* data, size_t numBytes)
    {
        return readAsUtf8 (data, numBytes, rootElementOf);
    }

    std::unique_ptr<juce::XmlElement> parseText (const juce::String& text)
    {
        // A string keeps the bytes it was made from, whatever they are.
        return parseBytes (text.toRawUTF8(), text.getCharPointer().sizeInBytes() - 1);
    }

    std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file)
    {
        const auto reading = DataFile::read (file, (size_t) maxBytes);

        if (reading.outcome != DataFile::Outcome::read)
            return {};

        const auto text = decodeText (reading.bytes.getData(), reading.bytes.getSize());
        return text.has_value() ? parseCheckedText (*text) : nullptr;
    }

    std::unique_ptr<juce::XmlElement> parseHostState (const void* data, int sizeInBytes)
    {
        if (data == nullptr || sizeInBytes <= binaryXmlHeaderSize
            || juce::ByteOrder::littleEndianInt (data) != binaryXmlMagic)
            return {};

        const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
        const auto available = juce::jmin (sizeInBytes - binaryXmlHeaderSize, textLength);

        if (available <= 0)
            return {};

        return parseBytes (static_cast<const char*> (juce::addBytesToPointer (data, binaryXmlHeaderSize)), (size_t) available);
    }
}
