#pragma once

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
}
