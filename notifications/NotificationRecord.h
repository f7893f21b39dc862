#pragma once

#include <juce_core/juce_core.h>

namespace orrel
{
    /** One notice as the notification list shows it. */
    struct NotificationRecord
    {
        /** The first line of the list entry, drawn bold. */
        juce::String title;
        /** The second line of the list entry. */
        juce::String text;
        /** Opened by a click on the entry; "" or "#" for none. */
        juce::String link;
        /** The notice identifier; picks the entry's icon. */
        juce::String kind;
    };
}
