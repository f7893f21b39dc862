#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orrel
{
    struct PresetFolder;

    /** The preset selector: a centred label with the current preset's name and,
        on a click, a menu of every preset file of the presets folder, one nested
        sub-menu per sub-folder, then "Open presets folder". It steps to the
        previous or next preset with wrap-around.

        It loads nothing: a choice becomes the current item and is announced
        with a change message; the owner then asks getCurrentPresetName for the
        file. Every choice and step rescans the folder. Message thread only.

        The settings the owner may change are public, under the names it uses;
        they take effect at the next build.
    */
    class ComboboxSubmenu : public juce::Component
        , public juce::ChangeBroadcaster
        , public juce::Timer
    {
    public:
        /** Gives the presets folder each time the menu is built (the product's
            settings store, which creates the folder when it is missing). */
        using FolderSource = std::function<juce::File()>;

        /** The menu id of "Open presets folder"; presets are numbered from 1. */
        static constexpr int openFolderItemId = 99999;
        /** How long a deferred rebuild waits. */
        static constexpr int deferredRebuildMs = 1000;

        explicit ComboboxSubmenu (FolderSource presetsFolder = {});
        ~ComboboxSubmenu() override;

        /** Deferred: no current preset from now on, and the menu is rebuilt
            1000 ms after the last such call. Otherwise rebuilt at once. */
        void rebuildMenu (bool deferred);

        /** Makes an id current and announces it; "Open presets folder" only
            shows the folder. */
        void selectPresetById (int id);
        void selectNextPreset();
        void selectPreviousPreset();

        /** Shows a preset as current without announcing it. textOnly shows the
            text as it is; "Init" exactly makes the first item current; any
            other text shows its cut name, and makes current the item of the
            file it names, when it is an absolute path to an existing file. */
        void setCurrentPreset (juce::String text, bool textOnly, bool rebuild);

        /** The full path of the current item; empty when none is current. */
        juce::String getCurrentPresetName() const;

        /** The look-and-feel of the label and the menu. */
        void setMenuLookAndFeel (juce::LookAndFeel* menuLookAndFeel);

        const juce::PopupMenu& getMenu() const noexcept { return presetMenu; }
        const juce::Label& getLabel() const noexcept { return presetLabel; }
        int getCurrentItemId() const noexcept { return currentItemId; }
        int getNextItemId() const noexcept { return nextItemId; }

        /** Answers the menu: 0 (dismissed) does nothing; a preset id names the
            file the shown menu listed under it, even when the list was rebuilt
            while the menu was open. */
        void handleMenuResult (int result);

        //==============================================================================
        void mouseDown (const juce::MouseEvent&) override;
        void lookAndFeelChanged() override;
        void resized() override;
        void timerCallback() override;

        //==============================================================================
        /** When set, a press calls it instead of opening the menu. */
        std::function<void()> onClick;
        /** When not empty, the folder used instead of the source's. */
        juce::String presetsFolderOverride;
        /** Sub-folder names left out of the menu. */
        juce::StringArray excludedFolderNames;
        /** Leaves out sub-folders without a preset directly inside them. */
        bool onlyFoldersWithPresets = false;
        /** When not empty, the folders listed at the top instead of the presets folder. */
        juce::StringArray rootFolders;

    private:
        juce::File getBaseFolder() const;
        void addFolderContents (juce::PopupMenu& menu, const PresetFolder& folder);
        /** Shows the chosen file as current and announces it. */
        void announce (const juce::String& chosenPath);

        const FolderSource presetsFolderSource;

        bool menuBuilt = false;
        juce::Label presetLabel;
        juce::PopupMenu presetMenu;
        /** Path of the preset whose id is n at index n - 1. */
        juce::StringArray presetPaths;
        /** The paths as they were when the menu was last shown. */
        juce::StringArray shownPresetPaths;
        int nextItemId = 1;
        /** 0 and -1 name none. */
        int currentItemId = 0;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboboxSubmenu)
    };
}
