#include "Trash.h"

#if JUCE_LINUX
    #include <core/settings/ProductIdentity.h>

    #include <cerrno>
    #include <fcntl.h>
    #include <sys/stat.h>
    #include <unistd.h>

namespace
{
    /** The folder, made private to the user when it has to be created; false
        when it is not a folder afterwards. */
    bool makePrivateFolder (const juce::File& folder)
    {
        if (mkdir (folder.getFullPathName().toRawUTF8(), 0700) != 0 && errno != EEXIST)
            return false;

        return folder.isDirectory();
    }

    /** True when anything at all, a dangling link included, has this path. */
    bool pathIsTaken (const juce::File& path)
    {
        struct stat info;
        return lstat (path.getFullPathName().toRawUTF8(), &info) == 0;
    }

    /** The path as the info record's Path key holds it: absolute, every byte
        outside the unreserved characters of a URI percent-encoded, "/" kept. */
    juce::String encodePath (const juce::String& absolutePath)
    {
        juce::String encoded;

        for (const auto* byte = absolutePath.toRawUTF8(); *byte != 0; ++byte)
        {
            const auto c = (unsigned char) *byte;

            const auto kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                              || c == '-' || c == '_' || c == '.' || c == '~' || c == '/';

            if (kept)
                encoded << (char) c;
            else
                encoded << '%' << juce::String::toHexString ((int) c).paddedLeft ('0', 2).toUpperCase();
        }

        return encoded;
    }

    juce::String infoText (const juce::File& file)
    {
        // The desktop reads the date as local time, without a zone.
        return "[Trash Info]\nPath=" + encodePath (file.getFullPathName())
               + "\nDeletionDate=" + juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S") + "\n";
    }

    bool writeAll (int descriptor, const juce::String& text)
    {
        const auto* data = text.toRawUTF8();
        auto remaining = text.getNumBytesAsUTF8();

        while (remaining > 0)
        {
            const auto written = write (descriptor, data, remaining);

            if (written < 0 && errno == EINTR)
                continue;

            if (written <= 0)
                return false;

            data += written;
            remaining -= (size_t) written;
        }

        return true;
    }

    /** The name in the trash: the file's own, else the first of "name.2.ext",
        "name.3.ext", ... free in both folders. */
    juce::String candidateName (const juce::File& file, int attempt)
    {
        if (attempt == 1)
            return file.getFileName();

        return file.getFileNameWithoutExtension() + "." + juce::String (attempt) + file.getFileExtension();
    }
}

bool moveFileToTrash (const juce::File& file)
{
    if (file.getFullPathName().isEmpty() || ! pathIsTaken (file))
        return false;

    const juce::File trash (getDataRoot() + "/Trash");
    const auto filesFolder = trash.getChildFile ("files");
    const auto infoFolder = trash.getChildFile ("info");

    // The data root may not exist yet in a fresh account.
    trash.getParentDirectory().createDirectory();

    if (! makePrivateFolder (trash) || ! makePrivateFolder (filesFolder) || ! makePrivateFolder (infoFolder))
        return false;

    for (int attempt = 1; attempt < 10000; ++attempt)
    {
        const auto name = candidateName (file, attempt);
        const auto target = filesFolder.getChildFile (name);
        const auto info = infoFolder.getChildFile (name + ".trashinfo");

        if (pathIsTaken (target))
            continue;

        // Creating the record exclusively claims the name against every other
        // program that trashes files at the same moment.
        const auto descriptor = open (info.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL, 0600);

        if (descriptor < 0)
        {
            if (errno == EEXIST)
                continue;

            return false;
        }

        const auto written = writeAll (descriptor, infoText (file));

        if (close (descriptor) == 0 && written && file.moveFileTo (target))
            return true;

        // A record without its file would show a ghost entry in the trash.
        unlink (info.getFullPathName().toRawUTF8());
        return false;
    }

    return false;
}

#else

bool moveFileToTrash (const juce::File& file)
{
    return file.exists() && file.moveToTrash();
}

#endif
