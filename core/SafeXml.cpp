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

        // The framework's parser never gets past a processing instruction inside
        // an element's content, so only the XML declaration at the start is taken.
        bool hasProcessingInstructions (const juce::String& text)
        {
            auto rest = text.trimStart();

            if (rest.startsWith ("<?xml"))
                rest = rest.fromFirstOccurrenceOf ("?>", false, false);

            return rest.contains ("<?");
        }

        // The framework's parser steps one character past a hexadecimal character
        // reference that the text's end cuts short, so each must close with ";".
        bool hasUnclosedHexReference (const juce::String& text)
        {
            for (int start = text.indexOfIgnoreCase ("&#x"); start >= 0; start = text.indexOfIgnoreCase (start + 3, "&#x"))
            {
                auto p = text.getCharPointer() + (start + 3);

                while (juce::CharacterFunctions::getHexDigitValue (*p) >= 0)
                    ++p;

                if (*p != ';')
                    return true;
            }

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
        // UTF-8 would make them read past the end. Counted as bytes, not characters.
        const auto numBytes = text.getCharPointer().sizeInBytes() - 1;

        if (numBytes > (size_t) maxBytes || ! juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), (int) numBytes))
            return {};

        if (declaresDtdOrEntities (text) || hasProcessingInstructions (text) || hasUnclosedHexReference (text)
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
