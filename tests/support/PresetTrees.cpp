/*
 * Writes a numbered preset library to disk and counts what a preset tree holds.
 */
#include "PresetTrees.h"

#include <algorithm>

namespace testing_support
{
    void writePresetLibrary (const juce::File& folder, int banks, int presetsPerBank)
    {
        for (int bank = 1; bank <= banks; ++bank)
        {
            const auto bankFolder = folder.getChildFile ("Bank " + juce::String (bank));
            bankFolder.createDirectory();

            for (int preset = 1; preset <= presetsPerBank; ++preset)
                bankFolder.getChildFile ("Preset " + juce::String (preset) + orrel::getPresetFileExtension()).create();
        }
    }

    PresetTreeSize measurePresetTree (const orrel::PresetFolder& tree)
    {
        PresetTreeSize size;
        size.presets = tree.presets.size();

        for (const auto& subFolder : tree.subFolders)
        {
            const auto below = measurePresetTree (subFolder);
            // The 1 is the sub-folder itself. If the root holds A and A holds B, A gets folders 1
            // and depth 1, the root 2 and 2. Depth follows the longest branch; the other two are
            // sums.
            size.folders += 1 + below.folders;
            size.presets += below.presets;
            size.depth = std::max (size.depth, 1 + below.depth);
        }

        return size;
    }
}
