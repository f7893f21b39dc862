/*
 * Recognises a preset file by searching the hexadecimal text of its opening bytes for a marker,
 * which must be written in the form toHexText produces.
 */
#include "PresetRecognition.h"

#include "DataFile.h"

namespace PresetRecognition
{
    juce::String toHexText (const void* data, size_t numBytes)
    {
        const auto* bytes = static_cast<const juce::int8*> (data);
        juce::String text;
        // A byte from 0x80 up is negative here and widens to eight digits, the longest form one
        // byte can take.
        text.preallocateBytes (numBytes * 8);

        for (size_t i = 0; i < numBytes; ++i)
            text << juce::String::toHexString ((int) bytes[i]);

        return text;
    }

    bool fileHasMarker (const juce::File& file, const juce::String& marker)
    {
        const auto start = DataFile::readStart (file, bytesToCheck);

        if (start.outcome != DataFile::Outcome::read || start.bytes.isEmpty())
            return false;

        return toHexText (start.bytes.getData(), start.bytes.getSize()).contains (marker);
    }
}
