/*
 * Turns folder scans into a numbered popup menu and keeps a current item id that points into a
 * parallel list of file paths. A rebuild fills the menu and the path list in one pass, so both
 * always share one numbering. Preset choices and steps end in announce, which rescans, looks the
 * chosen path up in the new list and sends the change message. The path, not the id, carries a
 * choice across a rebuild, because ids shift when files come or go.
 */
#include "ComboboxSubmenu.h"

#include "ContextMenu.h"
#include "ExternalOpener.h"
#include "PresetFolderScan.h"

namespace orrel
{
    namespace
    {
        constexpr int menuColumns = 2;

        /** Only an absolute path names a file: the text may be anything a host
            restored, and a relative one would be looked up in the host's
            working folder. */
        bool namesExistingFile (const juce::String& text)
        {
            // JUCE counts a leading ~ as absolute on Unix-like systems, so it is ruled out
            // separately. The File is built last, once the text is known to be a full path.
            return juce::File::isAbsolutePath (text) && ! text.startsWithChar ('~') && juce::File (text).existsAsFile();
        }
    }

    ComboboxSubmenu::ComboboxSubmenu (FolderSource presetsFolder)
        : presetsFolderSource (std::move (presetsFolder))
    {
        addAndMakeVisible (presetLabel);
        presetLabel.setJustificationType (juce::Justification::centred);
        // Lets clicks through to the box itself, whose mouseDown opens the menu.
        presetLabel.setInterceptsMouseClicks (false, false);
        presetLabel.setFont (juce::Font (14.0f, juce::Font::plain));
        presetLabel.setColour (juce::Label::textColourId, juce::Colour (0xffd2d2d2));

        setMouseCursor (juce::MouseCursor::PointingHandCursor);
        presetMenu.setLookAndFeel (&getLookAndFeel());
    }

    ComboboxSubmenu::~ComboboxSubmenu()
    {
        presetLabel.setLookAndFeel (nullptr);
        presetMenu.setLookAndFeel (nullptr);
    }

    //==============================================================================
    juce::File ComboboxSubmenu::getBaseFolder() const
    {
        if (presetsFolderOverride.isNotEmpty())
            return juce::File (presetsFolderOverride);

        return presetsFolderSource != nullptr ? presetsFolderSource() : juce::File();
    }

    void ComboboxSubmenu::rebuildMenu (bool deferred)
    {
        if (deferred)
        {
            currentItemId = -1;
            startTimer (deferredRebuildMs);
            return;
        }

        presetMenu.clear();
        presetPaths.clearQuick();
        // Restarts together with the cleared paths: nextItemId - 1 must equal the number of paths.
        // Numbering then runs on across all roots.
        nextItemId = 1;

        const PresetScanRules rules { excludedFolderNames, onlyFoldersWithPresets, {} };
        const auto roots = rootFolders.isEmpty() ? juce::StringArray (getBaseFolder().getFullPathName()) : rootFolders;

        for (const auto& root : roots)
            addFolderContents (presetMenu, scanPresetFolder (juce::File (root), rules));

        presetMenu.addSeparator();
        presetMenu.addItem (openFolderItemId, juce::translate ("Open presets folder"));
        menuBuilt = true;
    }

    void ComboboxSubmenu::addFolderContents (juce::PopupMenu& menu, const PresetFolder& folder)
    {
        // Sub-folders are numbered before the folder's own presets: with two presets in a
        // sub-folder, they get 1 and 2 and the first preset beside it gets 3.
        for (const auto& subFolder : folder.subFolders)
        {
            juce::PopupMenu subMenu;
            addFolderContents (subMenu, subFolder);
            menu.addSubMenu (subFolder.folder.getFileName(), subMenu);
        }

        for (const auto& preset : folder.presets)
        {
            const auto path = preset.getFullPathName();
            // The tick is set while building, so currentItemId has to be set before a rebuild for
            // the chosen item to carry it.
            menu.addItem (nextItemId, cutPresetName (path), true, nextItemId == currentItemId);
            presetPaths.add (path);
            ++nextItemId;
        }
    }

    //==============================================================================
    void ComboboxSubmenu::selectPresetById (int id)
    {
        if (id == openFolderItemId)
        {
            getExternalOpener().showFolder (getBaseFolder());
            return;
        }

        currentItemId = id;
        announce (getCurrentPresetName());
    }

    void ComboboxSubmenu::selectNextPreset()
    {
        const auto id = currentItemId + 1;
        // With three presets nextItemId is 4, so a step from 3 wraps to 1. In an empty list id 1
        // names no file, and the owner reads an empty path.
        selectPresetById (id < nextItemId ? id : 1);
    }

    void ComboboxSubmenu::selectPreviousPreset()
    {
        const auto id = currentItemId - 1;
        // From 1, and also when nothing is current, this goes to the last preset.
        selectPresetById (id > 0 ? id : nextItemId - 1);
    }

    void ComboboxSubmenu::announce (const juce::String& chosenPath)
    {
        setCurrentPreset (chosenPath, false, true);

        // A file that is gone since the list was made leaves its id to whichever
        // file the rebuilt list has there; the owner must not load that one.
        if (getCurrentPresetName() != chosenPath)
            currentItemId = 0;

        // Delivered later on the message thread, and several calls may merge into one, so
        // listeners read the state as it is by then.
        sendChangeMessage();
    }

    void ComboboxSubmenu::setCurrentPreset (juce::String text, bool textOnly, bool rebuild)
    {
        // Comes before the path lookup below, which must search the fresh list.
        if (rebuild)
            rebuildMenu (false);

        if (textOnly)
        {
            presetLabel.setText (text, juce::dontSendNotification);
            return;
        }

        if (text == "Init")
        {
            presetLabel.setText (text, juce::dontSendNotification);
            currentItemId = 1;
            return;
        }

        // The lookup compares whole strings, so separators must match those of the scanned paths.
        text = text.replaceCharacter ('/', juce::File::getSeparatorChar());
        presetLabel.setText (cutPresetName (text), juce::dontSendNotification);

        // A listed file at index 2 becomes id 3; an unlisted one gives -1 + 1 = 0, none. Text that
        // names no existing file leaves the current id alone.
        if (namesExistingFile (text))
            currentItemId = presetPaths.indexOf (text) + 1;

        if (! menuBuilt)
            rebuildMenu (false);
    }

    juce::String ComboboxSubmenu::getCurrentPresetName() const
    {
        // Also catches an id left beyond the end after the list shrank.
        if (currentItemId >= 1 && currentItemId < nextItemId)
            return presetPaths[currentItemId - 1];

        return {};
    }

    void ComboboxSubmenu::setMenuLookAndFeel (juce::LookAndFeel* menuLookAndFeel)
    {
        presetLabel.setLookAndFeel (menuLookAndFeel);
        presetMenu.setLookAndFeel (menuLookAndFeel);
    }

    void ComboboxSubmenu::handleMenuResult (int result)
    {
        if (result == 0)
            return;

        // The folder item is tested first because its id has no entry in the path lists. With
        // equal lists the id still means the same file.
        if (result == openFolderItemId || shownPresetPaths == presetPaths)
        {
            selectPresetById (result);
            return;
        }

        // The list was rebuilt while the menu was open.
        const auto chosenPath = shownPresetPaths[result - 1];
        // A file shown as 2 may now be 3, after a new one was listed ahead of it; a file no longer
        // listed gives 0.
        currentItemId = presetPaths.indexOf (chosenPath) + 1;
        announce (chosenPath);
    }

    //==============================================================================
    void ComboboxSubmenu::mouseDown (const juce::MouseEvent&)
    {
        if (onClick != nullptr)
        {
            onClick();
            return;
        }

        // The menu runs without blocking, so a deferred rebuild can renumber the presets before
        // the answer arrives.
        shownPresetPaths = presetPaths;
        const auto options = juce::PopupMenu::Options()
                                 .withTargetComponent (this)
                                 .withMinimumWidth (getWidth())
                                 .withMaximumNumColumns (menuColumns)
                                 .withStandardItemHeight (ContextMenu::itemHeight);

        // The owner may have given the menu a look-and-feel of its own.
        ContextMenu::showInItsOwnLook<ComboboxSubmenu, &ComboboxSubmenu::handleMenuResult> (presetMenu, *this, options);
    }

    void ComboboxSubmenu::lookAndFeelChanged()
    {
        // A PopupMenu is not a child component and does not inherit the change, unlike the label.
        presetMenu.setLookAndFeel (&getLookAndFeel());
    }

    void ComboboxSubmenu::resized()
    {
        presetLabel.setBounds (getLocalBounds());
    }

    void ComboboxSubmenu::timerCallback()
    {
        // JUCE timers repeat until stopped; this makes the deferred rebuild happen once.
        stopTimer();
        rebuildMenu (false);
    }
}
