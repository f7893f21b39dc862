#pragma once

#include "ProductIdentity.h"

/** The maker's global settings that this product reads and writes: each under
    one key, read with one default, from a settings store the caller has
    (re)loaded as it needs. */
namespace globalSettings
{
    /** Notices from the maker's server; on until the user switches them off. */
    inline constexpr const char* notificationsKey = "VL-pn1";

    /** The editor drawn through OpenGL; off until the user switches it on. */
    inline constexpr const char* accelerateGuiKey = "VL-AccelerateGUI";

    /** Knobs and buttons for a left-handed mouse; off until switched on. */
    inline constexpr const char* leftHandedMouseKey = "VL-LHMouse";

    inline bool areNotificationsOn (ProductIdentity& settings) { return settings.getGlobalBool (notificationsKey, true); }
    inline bool isGuiAccelerated (ProductIdentity& settings) { return settings.getGlobalBool (accelerateGuiKey, false); }
    inline bool isLeftHandedMouse (ProductIdentity& settings) { return settings.getGlobalBool (leftHandedMouseKey, false); }
}
