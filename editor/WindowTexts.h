#pragma once

#include <controls/ScrambledText.h>

/** The fixed texts that the window, its actions, menus and about panel show
    or use; the scrambled ones are kept out of the program's readable strings. */
namespace windowTexts
{
    //==============================================================================
    // Saving a preset. The dialog offers the presets that the preset box lists
    // (orrel::presetFilePattern); a save starts in the user's own sub-folder,
    // unless the current preset lies outside the factory presets, when it is
    // offered for overwriting in place.
    inline constexpr orrel::ScrambledText saveDialogTitle { "Save Preset" };
    inline constexpr orrel::ScrambledText userPresetsSubPath { "/User/" };
    /** The name proposed when no preset is selected. */
    inline constexpr orrel::ScrambledText newPresetName { "New Preset" };
    /** Looked for in the lower-cased path with forward slashes, so it is
        written that way itself. */
    inline constexpr orrel::ScrambledText factoryPresetMarker { "/factory/" };

    inline constexpr orrel::ScrambledText saveErrorTitle { "Preset Not Saved" };

    /** Asked when the added extension names a file that exists: the question,
        the file's name and "?". */
    inline constexpr orrel::ScrambledText overwriteTitle { "Replace Preset" };
    inline constexpr orrel::ScrambledText overwriteQuestion { "Replace the existing preset " };

    /** Asked before the current preset goes to the trash: the question, the
        preset's name and "?". */
    inline constexpr orrel::ScrambledText deleteTitle { "Delete Preset" };
    inline constexpr orrel::ScrambledText deleteQuestion { "Delete the preset " };

    //==============================================================================
    // The notification list's own entries; their kinds pick the newspaper and
    // the face.
    inline constexpr orrel::ScrambledText notificationsOffTitle { "Notifications are off" };
    inline constexpr orrel::ScrambledText notificationsOffText { "Switch them on in the options menu." };
    inline constexpr orrel::ScrambledText notificationsOffKind { "vl-off" };

    inline constexpr orrel::ScrambledText noNotificationsTitle { "No notifications" };
    inline constexpr orrel::ScrambledText noNotificationsText { "There is nothing new at the moment." };
    inline constexpr orrel::ScrambledText noNotificationsKind { "vl-hey" };

    //==============================================================================
    // The options menu's items and sub-menus, in their order.
    inline constexpr orrel::ScrambledText limiterItem { "Output Limiter" };
    inline constexpr orrel::ScrambledText windowSizeMenu { "Window Size" };
    inline constexpr orrel::ScrambledText smallSizeItem { "Small (75%)" };
    inline constexpr orrel::ScrambledText normalSizeItem { "Normal (100%)" };
    inline constexpr orrel::ScrambledText largeSizeItem { "Large (125%)" };
    inline constexpr orrel::ScrambledText stateMenu { "Plug-in State" };
    inline constexpr orrel::ScrambledText copyStateItem { "Copy State" };
    inline constexpr orrel::ScrambledText pasteStateItem { "Paste State" };
    inline constexpr orrel::ScrambledText notificationsItem { "Show Notifications" };
    inline constexpr orrel::ScrambledText leftHandedItem { "Left-Handed Mouse" };
    inline constexpr orrel::ScrambledText openGLItem { "OpenGL Drawing" };
    inline constexpr orrel::ScrambledText manualItem { "User Manual" };
    inline constexpr orrel::ScrambledText aboutItem { "About" };

    //==============================================================================
    // The links menu: the maker's web site (driftwell::websiteUrl) as the menu
    // names it, and the maker's pages on other services.
    inline constexpr const char* websiteText = "www.velmora.audio";
    inline constexpr const char* discordUrl = "https://discord.gg/velmora";
    inline constexpr const char* instagramUrl = "https://www.instagram.com/velmora.audio";
    inline constexpr const char* blueskyUrl = "https://bsky.app/profile/velmora.audio";
    inline constexpr const char* facebookUrl = "https://www.facebook.com/velmora.audio";
    inline constexpr const char* youtubeUrl = "https://www.youtube.com/@velmora.audio";

    /** The user manual, opened from the options menu. */
    inline constexpr const char* manualUrl = "https://www.velmora.audio/manuals/Driftwell2-Manual.pdf";

    //==============================================================================
    // The about panel.

    /** The version line: the prefix, the version, the infix, the
        build tag and ")". */
    inline constexpr orrel::ScrambledText aboutVersionPrefix { "Version " };
    inline constexpr orrel::ScrambledText aboutVersionInfix { " (" };
    inline constexpr orrel::ScrambledText aboutBuildTag { "64-bit" };

    /** The three credits, each a heading over a line. */
    inline constexpr orrel::ScrambledText aboutFirstCreditHeading { "Design and sound" };
    inline constexpr orrel::ScrambledText aboutFirstCreditLine { "Velmora" };
    inline constexpr orrel::ScrambledText aboutSecondCreditHeading { "Framework" };
    inline constexpr orrel::ScrambledText aboutSecondCreditLine { "JUCE" };
    inline constexpr orrel::ScrambledText aboutThirdCreditHeading { "Typeface" };
    inline constexpr orrel::ScrambledText aboutThirdCreditLine { "Open Sans" };

    /** The maker's notice at the foot of the panel. */
    inline constexpr const char* aboutNotice = "Copyright 2025 Velmora.\nAll rights reserved.";
}
