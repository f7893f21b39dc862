#pragma once

#include <controls/OrrelLookAndFeel.h>
#include <core/ProductLook.h>
#include <notifications/OrrelTopNotificationAmount.h>

namespace testing_support
{
    /** A plug-in window in the product's look with the notifications button
        and the badge on it, placed as the window places them. */
    struct NotificationsButtonWindow
    {
        static constexpr int buttonX = 605, buttonY = 12;

        NotificationsButtonWindow()
        {
            window.setLookAndFeel (&lookAndFeel);
            window.setSize (700, 340);
            window.setVisible (true);
            window.addAndMakeVisible (button);
            button.setBounds (buttonX, buttonY, 40, 40);
            window.addAndMakeVisible (badge);
            badge.setTopLeftPosition (buttonX + 12, buttonY - 3);
        }

        ~NotificationsButtonWindow() { window.setLookAndFeel (nullptr); }

        orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
        juce::Component window;
        juce::TextButton button;
        orrel::OrrelTopNotificationAmount badge;
    };
}
