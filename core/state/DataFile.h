#pragma once

#include <juce_core/juce_core.h>

/** The one way in for a file of the data folder, which anyone may have filled
    with something other than the plug-in's own files: a named pipe, a device,
    a huge file, a folder. Only a regular file is read, and nothing ever waits:
    a pipe or a device is refused without being read (on POSIX without even
    being opened). Links are followed.
*/
namespace DataFile
{
    enum class Outcome
    {
        missing, // nothing at the path
        refused, // something is there, but it is no regular file, it is too large, or it cannot be read
        read // bytes holds the file's content
    };

    struct Reading
    {
        Outcome outcome = Outcome::missing;
        juce::MemoryBlock bytes;
    };

    /** The whole file, when it is a regular file of at most maxBytes. */
    Reading read (const juce::File& file, size_t maxBytes);

    /** The first numBytes bytes (fewer when the file is shorter) of a regular
        file of any size. */
    Reading readStart (const juce::File& file, size_t numBytes);
}
