#include "PresetFolderScan.h"

#include <algorithm>
#include <filesystem>

namespace orrel
{
    namespace
    {
        juce::String lastPathPart (const juce::String& path)
        {
            return path.substring (path.lastIndexOfChar (juce::File::getSeparatorChar()) + 1);
        }

        /** The folder's path with every link resolved, or empty when it cannot
            be read. The framework resolves one link only. */
        juce::String realPathOf (const juce::File& folder)
        {
            std::error_code error;
#if JUCE_WINDOWS
            const auto real = std::filesystem::canonical (folder.getFullPathName().toWideCharPointer(), error);
            return error ? juce::String() : juce::String (real.wstring().c_str());
#else
            const auto real = std::filesystem::canonical (folder.getFullPathName().toStdString(), error);
            return error ? juce::String() : juce::String::fromUTF8 (real.c_str());
#endif
        }

        void sortByName (juce::Array<juce::File>& entries)
        {
            std::stable_sort (entries.begin(), entries.end(), [] (const juce::File& a, const juce::File& b)
                              { return comparePresetNames (a, b) < 0; });
        }

        bool holdsPresets (const juce::File& folder)
        {
            return ! folder.findChildFiles (juce::File::findFilesAndDirectories, false, presetFilePattern.toString()).isEmpty();
        }

        /** Fills one folder; descent holds the real paths of the folders being
            walked, the folder itself last. */
        void scanInto (PresetFolder& into, const PresetScanRules& rules, juce::StringArray& descent)
        {
            auto entries = into.folder.findChildFiles (juce::File::findDirectories, false, "*");
            sortByName (entries);

            for (auto entry : entries)
            {
                if (const auto target = entry.getLinkedTarget(); target.isDirectory())
                    entry = target;

                if (! entry.isDirectory()
                    || rules.excludedFolderNames.contains (lastPathPart (entry.getFullPathName()))
                    || (rules.onlyFoldersWithPresets && ! holdsPresets (entry)))
                    continue;

                const auto realPath = realPathOf (entry);

                if (realPath.isEmpty() || descent.contains (realPath))
                    continue;

                descent.add (realPath);
                PresetFolder subFolder { entry, {}, {} };
                scanInto (subFolder, rules, descent);
                into.subFolders.push_back (std::move (subFolder));
                descent.remove (descent.size() - 1);
            }

            into.presets = into.folder.findChildFiles (juce::File::findFiles, false, presetFilePattern.toString());
            sortByName (into.presets);
        }
    }

    juce::String getPresetFileExtension()
    {
        return presetFilePattern.toString().fromFirstOccurrenceOf ("*", false, false);
    }

    PresetFolder scanPresetFolder (const juce::File& root, const PresetScanRules& rules)
    {
        PresetFolder tree { root, {}, {} };
        juce::StringArray descent { realPathOf (root) };

        if (descent[0].isNotEmpty())
            scanInto (tree, rules, descent);

        return tree;
    }

    int comparePresetNames (const juce::File& first, const juce::File& second)
    {
        return lastPathPart (first.getFullPathName()).compareNatural (lastPathPart (second.getFullPathName()), false);
    }

    juce::String cutPresetName (const juce::String& path)
    {
        const auto nameStart = path.lastIndexOfChar (juce::File::getSeparatorChar()) + 1;
        const auto lastDot = path.lastIndexOfChar ('.');

        return lastDot > nameStart ? path.substring (nameStart, lastDot) : path.substring (nameStart);
    }
}
