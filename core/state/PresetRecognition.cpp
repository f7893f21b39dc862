#include "PresetRecognition.h"

namespace PresetRecognition
{
    juce::String toHexText (const void* data, size_t numBytes)
    {
        const auto* bytes = static_cast<const juce::int8*> (data);
        juce::String text;
        text.preallocateBytes (numBytes * 8);

        for (size_t i = 0; i < numBytes; ++i)
            text << juce::String::toHexString ((int) bytes[i]);

        return text;
    }

    bool fileHasMarker (const juce::File& file, const juce::String& marker)
    {
        if (! file.existsAsFile() || file.getSize() <= 0)
            return false;

        juce::FileInputStream in (file);

        if (in.failedToOpen())
            return false;

        juce::HeapBlock<char> start (bytesToCheck);
        const auto numRead = in.read (start, bytesToCheck);

        if (numRead <= 0)
            return false;

        return toHexText (start, (size_t) numRead).contains (marker);
    }
}
