#pragma once

#include <controls/ScrambledText.h>

/** Fixed texts of the product. */
namespace driftwell
{
    inline constexpr const char* productName = "Driftwell 2";
    inline constexpr const char* makerName = "Velmora";
    inline constexpr const char* versionText = "2.1.1";

    /** The preset name shown before any preset was loaded or saved. */
    inline constexpr const char* defaultPresetName = "Default";

    /** Identifies this product to the maker's notification service. */
    inline constexpr const char* notificationIdentifier = "driftwell2";

    inline constexpr const char* inputBusName = "Input";
    inline constexpr const char* outputBusName = "Output";

    /** Where the presets live inside the data folder, in front of the product identifier. */
    inline constexpr const char* presetsSubPath = "/Presets/";

    /** Preset files are recognised by markers in the hexadecimal text of their
        first bytes. Loading asks for the XML declaration ("<?xml "); the check
        after saving asks for the state document's opening tag
        ("<Driftwell2_SETTINGS"), so a save counts only when the document landed. */
    inline constexpr const char* presetLoadMarker = "3c3f786d6c20";
    inline constexpr const char* presetSavedMarker = "3c447269667477656c6c325f53455454494e4753";

    inline constexpr const char* presetSaveErrorText = "The preset was not saved: the file could not be written.";

    /** The maker's web site; the update notice links to its account page. */
    inline constexpr const char* websiteUrl = "https://www.velmora.audio";
    /** The web site as the links menu names it. */
    inline constexpr const char* websiteText = "www.velmora.audio";

    /** The maker's pages on other services, opened from the links menu. */
    inline constexpr const char* discordUrl = "https://discord.gg/velmora";
    inline constexpr const char* instagramUrl = "https://www.instagram.com/velmora.audio";
    inline constexpr const char* blueskyUrl = "https://bsky.app/profile/velmora.audio";
    inline constexpr const char* facebookUrl = "https://www.facebook.com/velmora.audio";
    inline constexpr const char* youtubeUrl = "https://www.youtube.com/@velmora.audio";
    inline constexpr const char* accountPagePath = "/account/?source=pni";

    /** The update notice that a feed announcing a newer version gives. */
    inline constexpr const char* updateTitlePrefix = "New Version Available: v.";
    inline constexpr const char* updateText = "Log in to your account to download the new version.";

    /** The notification feed's fixed texts: the root element's name (compared
        without regard to letter case) and the two attributes read from it. */
    inline constexpr orrel::ScrambledText feedRootName { "VLNOTICES" };
    inline constexpr orrel::ScrambledText feedVersionAttribute { "vlVersion" };
    inline constexpr orrel::ScrambledText feedNoticeIdAttribute { "vlNotice" };

    /** A notice counts as unread when its identifier contains this marker. */
    inline constexpr orrel::ScrambledText unreadNoticeMarker { "vl-upd" };

    /** A list entry whose kind contains the first marker shows the download
        icon, else one whose kind contains the second shows the face, else the
        newspaper. The download marker is the unread marker, so every unread
        update notice shows the download icon. */
    inline constexpr orrel::ScrambledText downloadIconMarker { "vl-upd" };
    inline constexpr orrel::ScrambledText faceIconMarker { "vl-hey" };

    /** The about panel's version line: the prefix, the version, the infix, the
        build tag and ")". */
    inline constexpr orrel::ScrambledText aboutVersionPrefix { "Version " };
    inline constexpr orrel::ScrambledText aboutVersionInfix { " (" };
    inline constexpr orrel::ScrambledText aboutBuildTag { "64-bit" };

    /** The about panel's three credits, each a heading over a line. */
    inline constexpr orrel::ScrambledText aboutFirstCreditHeading { "Design and sound" };
    inline constexpr orrel::ScrambledText aboutFirstCreditLine { "Velmora" };
    inline constexpr orrel::ScrambledText aboutSecondCreditHeading { "Framework" };
    inline constexpr orrel::ScrambledText aboutSecondCreditLine { "JUCE" };
    inline constexpr orrel::ScrambledText aboutThirdCreditHeading { "Typeface" };
    inline constexpr orrel::ScrambledText aboutThirdCreditLine { "Open Sans" };

    /** The maker's notice at the foot of the about panel. */
    inline constexpr const char* aboutNotice = "Copyright 2025 Velmora.\nAll rights reserved.";

    /** The user manual, opened from the options menu. */
    inline constexpr const char* manualUrl = "https://www.velmora.audio/manuals/Driftwell2-Manual.pdf";
}
