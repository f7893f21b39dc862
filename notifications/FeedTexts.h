#pragma once

#include <controls/ScrambledText.h>

/** The notification feed's fixed texts and the update notice it gives, kept
    out of the program's readable strings. */
namespace feedTexts
{
    /** The update notice links to the maker's web site at this path. */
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
}
