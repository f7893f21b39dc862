#pragma once

#include "ScrambledText.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace orrel
{
    /** The preset files' pattern: the scan lists these files, matching the
        pattern without regard to letter case, and the save dialog offers them. */
    inline constexpr ScrambledText presetFilePattern { "*.vlp" };

    /** The preset files' extension with its dot: the pattern after its "*". */
    juce::String getPresetFileExtension();

    /** One folder of a presets tree as the preset drop-down lists it: its
        sub-folders first, then its own preset files, each list in name order. */
    struct PresetFolder
    {
        /** The folder itself; a link stands here as its target. */
        juce::File folder;
        std::vector<PresetFolder> subFolders;
        juce::Array<juce::File> presets;
    };

    /** How much of a tree one scan may look at. The scan runs on the message
        thread when the editor opens and at every preset choice or step, and a
        link may bring in the whole disk, /proc or a system folder: the walk
        stops at the first bound it reaches. On warm folders an entry costs a
        few microseconds (a status read) and a folder a few tens (an open and
        a real-path lookup), so a scan ends within about a quarter of a second
        however large the tree, while a library of 10,000 presets in 100
        folders, which a user may well have, lies far inside every bound. */
    struct PresetScanBounds
    {
        /** Folders listed, the scanned one included: ten times the library's
            hundred banks. System folders are small on average, so a link to
            / or /usr meets this bound first, in under a tenth of a second. */
        int folders = 1000;
        /** Directory entries looked at, over all listings: three times the
            library's. It stops one huge folder inside its listing, where a
            folder of presets takes a quarter of a second to list and sort. */
        int entries = 30000;
        /** Levels of sub-folders below the scanned folder: a cascade of
            sub-menus deeper than that no longer fits on a screen. */
        int depth = 10;
    };

    /** Which sub-folders a scan leaves out. */
    struct PresetScanRules
    {
        /** Folder names matched exactly against the last part of a folder's path. */
        juce::StringArray excludedFolderNames;
        /** Leaves out a folder with no preset directly inside it. */
        bool onlyFoldersWithPresets = false;
        PresetScanBounds bounds;
    };

    /** Walks a folder and its sub-folders, within the rules' bounds. The
        sub-folders reached without a link are walked first, depth first; then
        those reached through one link, then those behind a further link, so
        that what a link brings in gets only what the user's own folders left
        of the bounds. Each real folder is walked once: a link to a folder
        already walked (an ancestor, a sibling, a folder linked from
        elsewhere) is left out, as is a folder whose real path cannot be read
        and whatever lies past a bound. The lists keep their name order
        whatever the order of the walk. A root that cannot be read gives an
        empty tree. */
    PresetFolder scanPresetFolder (const juce::File& root, const PresetScanRules& rules);

    /** The name order of the lists: the text after the last path separator,
        extension included, compared naturally ("9" before "10") without regard
        to letter case. */
    int comparePresetNames (const juce::File& first, const juce::File& second);

    /** The text a path is shown as: its last part without the extension; a
        name whose only dot is its first character is kept whole. */
    juce::String cutPresetName (const juce::String& path);
}
