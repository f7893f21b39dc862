#pragma once

#include "ScrambledText.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace orrel
{
    /** The preset files' pattern: the scan lists these files and the save
        dialog offers them. One pattern, in a listing that does not recurse, is
        the form the framework matches without regard to letter case on every
        system. */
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

    /** Which sub-folders a scan leaves out. */
    struct PresetScanRules
    {
        /** Folder names matched exactly against the last part of a folder's path. */
        juce::StringArray excludedFolderNames;
        /** Leaves out a folder with no preset directly inside it. */
        bool onlyFoldersWithPresets = false;
    };

    /** Walks a folder and its sub-folders depth first. Links to folders are
        followed, but never into a folder already being walked (a link to an
        ancestor would never end), and a folder whose real path cannot be read
        is left out. A root that cannot be read gives an empty tree. */
    PresetFolder scanPresetFolder (const juce::File& root, const PresetScanRules& rules);

    /** The name order of the lists: the text after the last path separator,
        extension included, compared naturally ("9" before "10") without regard
        to letter case. */
    int comparePresetNames (const juce::File& first, const juce::File& second);

    /** The text a path is shown as: its last part without the extension; a
        name whose only dot is its first character is kept whole. */
    juce::String cutPresetName (const juce::String& path);
}
