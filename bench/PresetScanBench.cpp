/*
    Speed of the preset scan, and of the preset drop-down's menu build around
    it, which the editor runs when it opens and at every preset choice or step:
    milliseconds for a library of 10,000 presets in 100 folders, for a presets
    folder of a few presets beside a link to /, /usr or /proc, and for one
    folder of more presets than the scan looks at, with what the scan listed.
    The folders are warm: each run reads them again.
*/

#include <PresetTrees.h>
#include <ScopedDataRoot.h>
#include <controls/ComboboxSubmenu.h>
#include <controls/PresetFolderScan.h>

#include <benchmark/benchmark.h>

namespace
{
    struct Case
    {
        const char* name;
        int banks;
        int presetsPerBank;
        /** Linked from the presets folder; empty for none. */
        const char* linkTarget;
    };

    const Case cases[] {
        { "10,000 presets in 100 folders", 100, 100, "" },
        { "a link to /", 2, 5, "/" },
        { "a link to /usr", 2, 5, "/usr" },
        { "a link to /proc", 2, 5, "/proc" },
        { "80,000 presets in one folder", 1, 80000, "" },
    };

    /** One presets folder per case, in a temporary root made once. */
    juce::File presetsFolderOf (int caseIndex)
    {
        static const testing_support::ScopedDataRoot root;
        const auto& c = cases[caseIndex];
        const auto folder = root.folder.getChildFile (juce::String (caseIndex));

        if (! folder.isDirectory())
        {
            testing_support::writePresetLibrary (folder, c.banks, c.presetsPerBank);

            if (juce::String (c.linkTarget).isNotEmpty())
                juce::File (c.linkTarget).createSymbolicLink (folder.getChildFile ("Linked"), true);
        }

        return folder;
    }

    void scanBench (benchmark::State& state)
    {
        const auto caseIndex = (int) state.range (0);
        const auto folder = presetsFolderOf (caseIndex);
        testing_support::PresetTreeSize size;

        for (auto _ : state)
            size = testing_support::measurePresetTree (orrel::scanPresetFolder (folder, {}));

        state.SetLabel (cases[caseIndex].name);
        state.counters["folders"] = size.folders;
        state.counters["presets"] = size.presets;
        state.counters["depth"] = size.depth;
    }

    void menuBuildBench (benchmark::State& state)
    {
        const auto caseIndex = (int) state.range (0);
        orrel::ComboboxSubmenu box;
        box.presetsFolderOverride = presetsFolderOf (caseIndex).getFullPathName();

        for (auto _ : state)
            box.rebuildMenu (false);

        state.SetLabel (cases[caseIndex].name);
        state.counters["items"] = box.getNextItemId() - 1;
    }
}

BENCHMARK (scanBench)->Name ("scan")->ArgName ("case")->DenseRange (0, (int) std::size (cases) - 1)->Unit (benchmark::kMillisecond);
BENCHMARK (menuBuildBench)->Name ("menu build")->ArgName ("case")->DenseRange (0, (int) std::size (cases) - 1)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
