#pragma once

#include <juce_core/juce_core.h>

/** The quick test that tells a preset file from any other file before it is
    parsed: a marker must occur in the hexadecimal text of the file's first bytes.
*/
namespace PresetRecognition
{
    /** How much of a file's start the test reads. */
    inline constexpr int bytesToCheck = 4096;

    /** Each byte as a signed 8-bit number widened to 32 bits, in lower-case
        hexadecimal without leading zeros: 0x3C gives "3c", 0x0A "a", 0xC3 "ffffffc3". */
    juce::String toHexText (const void* data, size_t numBytes);

    /** True when the file is a non-empty readable regular file (of any size,
        DataFile::readStart) and the marker occurs in the hexadecimal text of its
        first bytesToCheck bytes. An empty marker always matches. */
    bool fileHasMarker (const juce::File& file, const juce::String& marker);
}
