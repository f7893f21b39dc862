#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class DriftwellAudioProcessor;
class ProductIdentity;

namespace orrel
{
    class ComboboxSubmenu;
}

/** What the window's Save Preset and Delete Preset buttons do: save the current
    state as a preset file chosen in the platform's save dialog, and move the
    current preset file to the trash once the user has confirmed.

    Nothing blocks: the dialog and the boxes are asynchronous. An answer that
    arrives after this object is gone (the editor was closed meanwhile) does
    nothing. Message thread only.
*/
class PresetFileActions
{
public:
    PresetFileActions (DriftwellAudioProcessor&, orrel::ComboboxSubmenu& presetBox, ProductIdentity& settings);
    ~PresetFileActions();

    /** Opens a new save dialog at getInitialPresetFile. The dialogs start in
        that file's folder only when it exists, so a missing one is created;
        when the dialog ends, cancelled, saving elsewhere or with the editor
        closed, and the folder it created is still empty, it goes again. */
    void savePresetAs();

    /** The save dialog's answer: saves the state to the file, with the preset
        extension added when the name lacks it, and makes it the current preset
        without loading it again. An empty file (a cancelled dialog) does
        nothing; a failed save shows the processor's error text. */
    void presetFileChosen (const juce::File& chosen);

    /** Asks whether to delete the current preset; on OK it goes to the trash
        and the preset box is rebuilt a little later. */
    void confirmDeletePreset();

    /** Where the save dialog starts: the current preset itself when it lies
        outside the factory presets and exists, else the user's sub-folder of
        the presets folder with the current preset's file name, or with a new
        preset's name when none is selected. */
    juce::File getInitialPresetFile() const;

    /** True when a preset path names a file among the factory presets, which
        a save never overwrites in place, with either kind of separator. */
    static bool liesInFactoryPresets (const juce::String& path);

private:
    void savePreset (const juce::File& file);
    void removeUnusedDialogFolder();
    void deletePresetConfirmed (bool ok, const juce::String& path);
    juce::LookAndFeel& lookAndFeel() const;

    DriftwellAudioProcessor& processor;
    orrel::ComboboxSubmenu& presetBox;
    ProductIdentity& settings;
    std::unique_ptr<juce::FileChooser> fileChooser;
    /** The folder that savePresetAs created for the open dialog, if it did. */
    juce::File createdDialogFolder;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetFileActions)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetFileActions)
};
