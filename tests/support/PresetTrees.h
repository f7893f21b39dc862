#pragma once

#include <controls/PresetFolderScan.h>

namespace testing_support
{
    /** Fills a folder with banks "Bank 1", "Bank 2" ... each holding presets
        "Preset 1.vlp", "Preset 2.vlp" ...; the files are empty, as the scan
        reads only their names. */
    void writePresetLibrary (const juce::File& folder, int banks, int presetsPerBank);

    /** What a scanned tree holds: its sub-folders at every depth, its presets,
        and the depth of its deepest sub-folder (0 for none). */
    struct PresetTreeSize
    {
        int folders = 0;
        int presets = 0;
        int depth = 0;
    };

    PresetTreeSize measurePresetTree (const orrel::PresetFolder& tree);
}
