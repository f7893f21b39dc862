// What the top bar's buttons do when they are clicked: the preset steps, save
// and delete, the randomiser, the notification list and the two menus.

#include "DriftwellPluginWindow.h"

#include "NotificationEntries.h"
#include "Randomiser.h"

#include <core/DriftwellAudioProcessor.h>
#include <core/settings/GlobalSettings.h>
#include <notifications/PluginNotifications.h>

void DriftwellPluginWindow::setUpTopBarActions()
{
    // The window owns the buttons, so their actions never outlive it.
    logoButton.onClick = [this] { showSocialMenu(); };
    prevPresetButton.onClick = [this] { presetBox.selectPreviousPreset(); };
    nextPresetButton.onClick = [this] { presetBox.selectNextPreset(); };
    savePresetButton.onClick = [this] { savePresetAs(); };
    deletePresetButton.onClick = [this] { confirmDeletePreset(); };
    randomizerButton.onClick = [this] { randomizeParameters(); };
    notificationsButton.onClick = [this] { showNotifications(); };
    optionsButton.onClick = [this] { showOptionsMenu(); };
}

void DriftwellPluginWindow::randomizeParameters()
{
    randomiser::randomizeControls (random,
                                   knobs,
                                   toggleButtons,
                                   { { { &waveformBoxes[0], processor.waveformParam[0] },
                                       { &waveformBoxes[1], processor.waveformParam[1] } } });
}

void DriftwellPluginWindow::showNotifications()
{
    // The options menu of this or another instance may have switched them.
    settings.loadGlobalSettings();
    const auto notificationsOn = globalSettings::areNotificationsOn (settings);

    fillNotificationList (notificationWindow, notificationsOn, notificationsOn ? processor.notifications->getRecords() : juce::Array<orrel::NotificationRecord>());
    notificationWindow.showPopup();

    // Switched off, the list says so and the unread notice stays unread.
    if (notificationsOn)
    {
        notificationBadge.setAmount (0);
        processor.notifications->clearUnreadFlag();
    }
}
