#pragma once

#include "VectorIcon.h"

/** The plug-in's vector icons, each named by its file stem. */
namespace icons
{
    /** The product mark on a 1500 x 1500 canvas: a ring crossed by a wave. */
    VectorIcon logo();

    /** The resizer mark on 512 x 512: a thick rounded angle in the lower right. */
    VectorIcon corner();

    /** Closed and open padlocks on 448 x 512, for the lock menus. */
    VectorIcon padlock (bool closed);

    /** The links menu's marks, one per service, on 512 x 512. */
    std::vector<VectorIcon> linkMarks();

    /** The notification list's icons: download, face and news, each on the view
        box its row fits it from. */
    std::vector<VectorIcon> notificationIcons();

    /** Every icon above, in the order of the contact sheet. */
    std::vector<VectorIcon> all();

    /** The closed padlock in colour, square, as a locked control shows it:
        a yellow body with a dark keyhole under a grey shackle. */
    juce::Image padlockPicture (int size);
}
