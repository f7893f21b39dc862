#pragma once

#include <juce_core/juce_core.h>

namespace orrel
{
    /** The notification service of one processor. It fetches nothing yet. */
    class PluginNotifications
    {
    public:
        explicit PluginNotifications (juce::String productIdentifier);
        ~PluginNotifications();

        /** Shows a recent cached notice and starts the background fetch while
            notifications are enabled. */
        void checkForNotifications();

    private:
        const juce::String identifier;

        JUCE_DECLARE_NON_COPYABLE (PluginNotifications)
    };
}
