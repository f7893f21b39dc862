#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

/** Reads XML that comes from outside the plug-in without trusting it, always
    from text, so no DTD or external entity is ever opened.

    The strict readers (host state, preset files, the clipboard) take a whole
    document of at most maxBytes. Before parsing they refuse what the
    framework's parser cannot read safely: malformed UTF-8, DTDs and entity
    declarations, processing instructions other than the XML declaration, an
    "&" that begins no well-formed reference, and more elements than
    maxElements; what comments and CDATA sections hold is not looked at, since
    the parser does not read it as markup. A leading byte-order mark is dropped.
    Each gives null for anything it refuses or cannot parse.

    The root reader (settings files, the notification feed) reads a document's
    root element and nothing after its start tag (parseRootElement).
*/
namespace SafeXml
{
    inline constexpr int maxBytes = 1 << 20;

    /** The parser recurses once per nested element. Counting element openings,
        not depth, bounds that recursion without having to guess how a malformed
        document would be read; the plug-in's own documents hold one element. */
    inline constexpr int maxElements = 64;

    std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);

    /** The text of bytes from outside: UTF-16 with a byte-order mark, or UTF-8
        (a leading byte-order mark dropped). Nothing for malformed UTF-8, which
        the framework's string functions cannot handle safely. */
    std::optional<juce::String> decodeText (const void* data, size_t numBytes);

    /** Reads the file's text (UTF-8 or UTF-16 with a byte-order mark), when it
        is a regular file of at most maxBytes (DataFile::read). */
    std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file);

    /** What parseRootElement makes of a document. */
    struct RootElement
    {
        /** The root's tag and attributes; null when the document was refused
            or has no readable root. */
        std::unique_ptr<juce::XmlElement> element;

        /** Set when it was refused for declaring a DTD or entities, which says
            nothing about whether it is well-formed. */
        bool declaresDtd = false;
    };

    /** Reads the root element's tag and attributes only (UTF-8, or UTF-16 with
        a byte-order mark), whatever the document holds after the root's start
        tag: children, comments, processing instructions, text, malformed bytes.
        Before the root may come blanks, the XML declaration, comments and
        processing instructions. What is read, the text up to the end of the
        root's start tag, must be well-formed UTF-8 without a DTD or entity
        declaration, and every "&" in the start tag must begin a well-formed
        reference; the framework's parser then gets the start tag alone. The
        size is the caller's to bound. */
    RootElement parseRootElement (const void* data, size_t numBytes);

    /** Reads the framework's binary XML block as a host hands it back: a magic
        number, the text's length and the text, as copyXmlToBinary writes it. */
    std::unique_ptr<juce::XmlElement> parseHostState (const void* data, int sizeInBytes);
}
