#pragma once

#include <notifications/NotificationRecord.h>
#include <notifications/NotificationWindow.h>

/** Fills the notification list afresh for the Notifications button: with
    notifications switched off one inert entry that says so, else every record
    in order, or one inert entry saying there is nothing when there are none. */
void fillNotificationList (orrel::NotificationWindow& list, bool notificationsOn, const juce::Array<orrel::NotificationRecord>& records);
