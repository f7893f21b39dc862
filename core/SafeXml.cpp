#include "SafeXml.h"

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

        // Copies the bytes as they are; parseText() checks that they are UTF-8.
        juce::String textFromBytes (const void* data, size_t numBytes, bool allowByteOrderMark)
        {
            return allowByteOrderMark ? juce::String::createStringFromData (data, (int) numBytes)
                                      : juce::String::fromUTF8 (static_cast<const char*> (data), (int) numBytes);
        }
    }

    std::unique_ptr<juce::XmlElement> parseText (const juce::String& text)
    {
        // A string keeps the bytes it was made from, and the framework's string
        // functions step over a character by its first byte alone: malformed
        // UTF-8 would make them read and write past the ends of their buffers.
        const auto numBytes = text.getCharPointer().sizeInBytes() - 1;

        if (numBytes > (size_t) maxBytes || ! isWellFormedUtf8 (text.toRawUTF8(), numBytes))
            return {};

        if (declaresDtdOrEntities (text) || hasProcessingInstructions (text) || hasMalformedReferences (text)
            || hasTooManyElements (text))
            return {};

        return juce::XmlDocument (text).getDocumentElement();
    }

    std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file)
    {
        juce::FileInputStream in (file);

        if (in.failedToOpen())
            return {};

        juce::MemoryBlock data;

        if (in.readIntoMemoryBlock (data, maxBytes + 1) > (size_t) maxBytes)
            return {};

        return parseText (textFromBytes (data.getData(), data.getSize(), true));
    }

    std::unique_ptr<juce::XmlElement> parseHostState (const void* data, int sizeInBytes)
    {
        if (data == nullptr || sizeInBytes <= binaryXmlHeaderSize
            || juce::ByteOrder::littleEndianInt (data) != binaryXmlMagic)
            return {};

        const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
        const auto available = juce::jmin (sizeInBytes - binaryXmlHeaderSize, textLength);

        if (available <= 0 || available > maxBytes)
            return {};

        return parseText (textFromBytes (juce::addBytesToPointer (data, binaryXmlHeaderSize), (size_t) available, false));
    }
}
