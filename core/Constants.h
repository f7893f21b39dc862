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

    /** The user manual, opened from the options menu. */
    inline constexpr const char* manualUrl = "https://www.velmora.audio/manuals/Driftwell2-Manual.pdf";
}
