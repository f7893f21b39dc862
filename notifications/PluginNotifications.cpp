#include "PluginNotifications.h"

namespace orrel
{
    PluginNotifications::PluginNotifications (juce::String productIdentifier)
        : identifier (std::move (productIdentifier))
    {
    }

    PluginNotifications::~PluginNotifications() = default;

    void PluginNotifications::checkForNotifications()
    {
    }
}
