#include "PresetFolderScan.h"

#include <algorithm>
#include <filesystem>
#include <set>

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
            std::stable_sort (entries.begin(), entries.end(), [] (const juce::File& a, const juce::File& b) { return comparePresetNames (a, b) < 0; });
        }

        /** A folder's entries, as far as the scan's budget reached. */
        struct Listing
        {
            juce::Array<juce::File> folders;
            juce::Array<juce::File> presets;
            /** Whether any entry, file or folder, has a preset's name. */
            bool holdsPresets = false;
        };

        /** One scan: what it may still look at, the real paths of the folders
            it has walked, and the sub-folders reached through a link, which
            wait until the walk that found them is done. */
        class PresetWalk
        {
        public:
            explicit PresetWalk (const PresetScanRules& scanRules)
                : rules (scanRules)
                , foldersLeft (scanRules.bounds.folders)
                , entriesLeft (scanRules.bounds.entries)
            {
            }

            void walkTree (PresetFolder& root)
            {
                if (! walk (root, 0))
                    return;

                // In the order they were found: those found while walking one
                // wait behind the rest, so each round of links waits for the
                // one before.
                for (size_t i = 0; i < waitingLinks.size(); ++i)
                {
                    const auto [subFolder, depth] = waitingLinks[i];

                    if (! walk (*subFolder, depth))
                        markLeftOut (*subFolder);
                }

                removeLeftOut (root);
            }

        private:
            /** Lists the folder, then walks its sub-folders reached without a
                link and queues the others. False when the folder is left out. */
            bool walk (PresetFolder& into, int depth)
            {
                if (foldersLeft == 0 || entriesLeft == 0)
                    return false;

                const auto realPath = realPathOf (into.folder);

                if (realPath.isEmpty() || ! walkedFolders.insert (realPath).second)
                    return false;

                --foldersLeft;
                auto listing = list (into.folder);

                if (depth > 0 && rules.onlyFoldersWithPresets && ! listing.holdsPresets)
                    return false;

                sortByName (listing.presets);
                into.presets = std::move (listing.presets);

                if (depth == rules.bounds.depth)
                    return true;

                sortByName (listing.folders);
                std::vector<bool> reachedThroughLink;

                for (auto entry : listing.folders)
                {
                    const auto target = entry.getLinkedTarget();
                    const bool isLink = target != entry && target.isDirectory();

                    if (isLink)
                        entry = target;

                    if (rules.excludedFolderNames.contains (lastPathPart (entry.getFullPathName())))
                        continue;

                    into.subFolders.push_back ({ entry, {}, {} });
                    reachedThroughLink.push_back (isLink);
                }

                // The list is complete: the queue may point into it.
                for (size_t i = 0; i < into.subFolders.size(); ++i)
                {
                    auto& subFolder = into.subFolders[i];

                    if (reachedThroughLink[i])
                        waitingLinks.push_back ({ &subFolder, depth + 1 });
                    else if (! walk (subFolder, depth + 1))
                        markLeftOut (subFolder);
                }

                return true;
            }

            /** Reads entries one at a time, so that the budget ends the
                listing of a huge folder where it runs out. */
            Listing list (const juce::File& folder)
            {
                Listing listing;
                const auto pattern = presetFilePattern.toString();

                for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
                {
                    const auto file = entry.getFile();
                    const bool hasPresetName = file.getFileName().matchesWildcard (pattern, true);
                    listing.holdsPresets = listing.holdsPresets || hasPresetName;

                    if (entry.isDirectory())
                        listing.folders.add (file);
                    else if (hasPresetName)
                        listing.presets.add (file);

                    if (--entriesLeft == 0)
                        break;
                }

                return listing;
            }

            /** A sub-folder left out stays in its list, with no folder, until
                the walk is done: the queue points into the lists. */
            static void markLeftOut (PresetFolder& subFolder) { subFolder.folder = juce::File(); }

            static void removeLeftOut (PresetFolder& tree)
            {
                auto& subFolders = tree.subFolders;
                subFolders.erase (std::remove_if (subFolders.begin(), subFolders.end(), [] (const PresetFolder& subFolder) { return subFolder.folder == juce::File(); }),
                                  subFolders.end());

                for (auto& subFolder : subFolders)
                    removeLeftOut (subFolder);
            }

            struct WaitingLink
            {
                PresetFolder* subFolder;
                int depth;
            };

            const PresetScanRules& rules;
            int foldersLeft;
            int entriesLeft;
            std::set<juce::String> walkedFolders;
            std::vector<WaitingLink> waitingLinks;
        };
    }

    juce::String getPresetFileExtension()
    {
        return presetFilePattern.toString().fromFirstOccurrenceOf ("*", false, false);
    }

    PresetFolder scanPresetFolder (const juce::File& root, const PresetScanRules& rules)
    {
        PresetFolder tree { root, {}, {} };
        PresetWalk (rules).walkTree (tree);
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
