#include "PresetFileActions.h"

#include "MessageBoxes.h"
#include "Trash.h"
#include "WindowTexts.h"

#include <controls/ComboboxSubmenu.h>
#include <controls/OrrelLookAndFeel.h>
#include <controls/PresetFolderScan.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/settings/ProductIdentity.h>

PresetFileActions::PresetFileActions (DriftwellAudioProcessor& p, orrel::ComboboxSubmenu& box, ProductIdentity& s)
    : processor (p)
    , presetBox (box)
    , settings (s)
{
}

PresetFileActions::~PresetFileActions()
{
    // Closing the editor ends an open dialog without an answer.
    fileChooser.reset();
    removeUnusedDialogFolder();
}

juce::LookAndFeel& PresetFileActions::lookAndFeel() const
{
    return *processor.lookAndFeel;
}

bool PresetFileActions::liesInFactoryPresets (const juce::String& path)
{
    // The marker is written with forward slashes; Windows paths have back ones.
    const auto marker = windowTexts::factoryPresetMarker.toString();
    return marker.isEmpty() || path.replaceCharacter ('\\', '/').toLowerCase().contains (marker);
}

juce::File PresetFileActions::getInitialPresetFile() const
{
    const auto current = presetBox.getCurrentPresetName();
    const auto currentFile = current.isEmpty() ? juce::File() : juce::File (current);

    if (! liesInFactoryPresets (current) && currentFile.existsAsFile())
        return currentFile;

    // With no preset selected the dialog proposes a name of its own inside the
    // sub-folder, rather than the sub-folder's name beside it.
    const auto name = current.isEmpty() ? windowTexts::newPresetName.toString() + orrel::getPresetFileExtension()
                                        : currentFile.getFileName();

    return juce::File (settings.getPresetsFolder().getFullPathName()
                       + windowTexts::userPresetsSubPath.toString()
                       + name);
}

void PresetFileActions::savePresetAs()
{
    // A dialog replaced before it answered never will.
    removeUnusedDialogFolder();

    // The dialog can start in the user's sub-folder only once it exists.
    const auto initialFile = getInitialPresetFile();
    const auto folder = initialFile.getParentDirectory();

    if (! folder.isDirectory() && folder.createDirectory())
        createdDialogFolder = folder;

    fileChooser = std::make_unique<juce::FileChooser> (windowTexts::saveDialogTitle.toString(),
                                                       initialFile,
                                                       orrel::presetFilePattern.toString(),
                                                       true);

    // The Linux dialog programs are started from the dialog's folder, which the
    // framework makes the host's working directory; the host gets its own back.
    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();

    constexpr auto flags = juce::FileBrowserComponent::saveMode
                           | juce::FileBrowserComponent::canSelectFiles
                           | juce::FileBrowserComponent::warnAboutOverwriting;

    fileChooser->launchAsync (flags,
                              [this] (const juce::FileChooser& chooser) {
                                  presetFileChosen (chooser.getResult());
                                  removeUnusedDialogFolder();
                              });

    workingDirectory.setAsCurrentWorkingDirectory();
}

void PresetFileActions::presetFileChosen (const juce::File& chosen)
{
    if (chosen.getFullPathName().isEmpty())
        return;

    // The preset box lists only files with the extension, and the dialogs on
    // Linux add none: a name without it gets it, and as the dialog checked the
    // other name for overwriting, the user is asked about this one.
    const auto extension = orrel::getPresetFileExtension();

    if (chosen.getFileName().endsWithIgnoreCase (extension))
    {
        savePreset (chosen);
        return;
    }

    const juce::File file (chosen.getFullPathName() + extension);

    if (! file.exists())
    {
        savePreset (file);
        return;
    }

    messageBoxes::showOkCancel (lookAndFeel(),
                                juce::MessageBoxIconType::QuestionIcon,
                                windowTexts::overwriteTitle.toString(),
                                windowTexts::overwriteQuestion.toString() + file.getFileName() + "?",
                                [actions = juce::WeakReference<PresetFileActions> (this), file] (bool ok) {
                                    if (ok && actions != nullptr)
                                        actions->savePreset (file);
                                });
}

void PresetFileActions::savePreset (const juce::File& file)
{
    const auto error = processor.savePresetFile (file);

    if (error.isNotEmpty())
    {
        messageBoxes::showMessage (lookAndFeel(), juce::MessageBoxIconType::NoIcon, windowTexts::saveErrorTitle.toString(), error);
        return;
    }

    // The state just saved is the current one: nothing is loaded again.
    presetBox.setCurrentPreset (file.getFullPathName(), false, true);
    processor.currentPresetPath.set (file.getFullPathName());
}

void PresetFileActions::removeUnusedDialogFolder()
{
    // Removing a folder fails unless it is empty: whatever was put there stays.
    createdDialogFolder.deleteFile();
    createdDialogFolder = juce::File();
}

void PresetFileActions::confirmDeletePreset()
{
    // The file asked about is the one deleted, even when the selection moves
    // while the box is open.
    const auto path = presetBox.getCurrentPresetName();
    const auto name = path.isEmpty() ? juce::String() : juce::File (path).getFileNameWithoutExtension();

    messageBoxes::showOkCancel (lookAndFeel(),
                                juce::MessageBoxIconType::QuestionIcon,
                                windowTexts::deleteTitle.toString(),
                                windowTexts::deleteQuestion.toString() + name + "?",
                                [actions = juce::WeakReference<PresetFileActions> (this), path] (bool ok) {
                                    if (actions != nullptr)
                                        actions->deletePresetConfirmed (ok, path);
                                });
}

void PresetFileActions::deletePresetConfirmed (bool ok, const juce::String& path)
{
    if (! ok)
        return;

    if (path.isNotEmpty())
        moveFileToTrash (juce::File (path));

    // The processor keeps its current preset path, even when it named this file.
    presetBox.rebuildMenu (true);
}
