#include "DataFile.h"

#if ! JUCE_WINDOWS
    #include <cerrno>
    #include <fcntl.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace DataFile
{
    namespace
    {
        enum class Bound
        {
            wholeFile, // a longer file is refused
            start // a longer file is read up to the bound
        };

        // One byte more than a whole file may hold shows a file that grew past
        // its bound after its size was looked at.
        size_t bytesToRead (size_t maxBytes, Bound bound)
        {
            return bound == Bound::wholeFile ? maxBytes + 1 : maxBytes;
        }

        Reading finish (juce::MemoryBlock bytes, size_t maxBytes, Bound bound)
        {
            if (bound == Bound::wholeFile && bytes.getSize() > maxBytes)
                return { Outcome::refused, {} };

            return { Outcome::read, std::move (bytes) };
        }

#if JUCE_WINDOWS
        Reading readBounded (const juce::File& file, size_t maxBytes, Bound bound)
        {
            if (! file.exists())
                return {};

            const Reading refused { Outcome::refused, {} };

            if (! file.existsAsFile() || (bound == Bound::wholeFile && file.getSize() > (juce::int64) maxBytes))
                return refused;

            juce::FileInputStream in (file);

            if (in.failedToOpen())
                return refused;

            juce::MemoryBlock bytes;
            in.readIntoMemoryBlock (bytes, (juce::pointer_sized_int) bytesToRead (maxBytes, bound));

            if (in.getStatus().failed())
                return refused;

            return finish (std::move (bytes), maxBytes, bound);
        }
#else
        struct ScopedDescriptor
        {
            ~ScopedDescriptor()
            {
                if (descriptor >= 0)
                    ::close (descriptor);
            }

            const int descriptor;
        };

        Reading readBounded (const juce::File& file, size_t maxBytes, Bound bound)
        {
            const auto path = file.getFullPathName();
            const Reading refused { Outcome::refused, {} };
            struct stat info = {};

            // Looked at before it is opened, since opening a device can set it
            // going; a link counts as what it leads to.
            if (::stat (path.toRawUTF8(), &info) != 0)
                return errno == ENOENT ? Reading {} : refused;

            if (! S_ISREG (info.st_mode))
                return refused;

            // Something else may have taken the file's place since: without
            // O_NONBLOCK opening a pipe would wait for a writer, so what is
            // opened is looked at again.
            const ScopedDescriptor opened { ::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) };

            if (opened.descriptor < 0 || ::fstat (opened.descriptor, &info) != 0 || ! S_ISREG (info.st_mode)
                || (bound == Bound::wholeFile && (juce::uint64) info.st_size > maxBytes))
                return refused;

            const auto limit = bytesToRead (maxBytes, bound);
            juce::MemoryBlock bytes;
            char buffer[8192];

            while (bytes.getSize() < limit)
            {
                const auto numRead = ::read (opened.descriptor, buffer, juce::jmin (sizeof (buffer), limit - bytes.getSize()));

                if (numRead == 0)
                    break;

                if (numRead < 0)
                {
                    if (errno == EINTR)
                        continue;

                    return refused;
                }

                bytes.append (buffer, (size_t) numRead);
            }

            return finish (std::move (bytes), maxBytes, bound);
        }
#endif
    }

    Reading read (const juce::File& file, size_t maxBytes)
    {
        return readBounded (file, maxBytes, Bound::wholeFile);
    }

    Reading readStart (const juce::File& file, size_t numBytes)
    {
        return readBounded (file, numBytes, Bound::start);
    }
}
