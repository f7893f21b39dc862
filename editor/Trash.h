#pragma once

#include <juce_core/juce_core.h>

/** Moves a file to the desktop's trash, from where the user can put it back.
    True when it was moved; a missing file moves nothing.

    On Linux it follows the freedesktop trash layout in the user's data folder
    (the settings store's data root): the file goes to Trash/files and a
    Trash/info record says where it came from and when, so that the desktop's
    trash can restore it. Elsewhere the framework moves it to the system's
    recycle bin.
*/
bool moveFileToTrash (const juce::File& file);
