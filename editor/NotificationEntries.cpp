/*
 * Replaces the whole content of a notification list, choosing between the given records and a
 * single placeholder entry.
 */
#include "NotificationEntries.h"

#include "WindowTexts.h"

void fillNotificationList (orrel::NotificationWindow& list, bool notificationsOn, const juce::Array<orrel::NotificationRecord>& records)
{
    // Cleared before any branch, so entries from an earlier filling never remain beside the new
    // ones.
    list.clearNotifications();

    // The link "#" makes an entry inert.
    if (! notificationsOn)
    {
        list.addNotification (windowTexts::notificationsOffTitle.toString(),
                              windowTexts::notificationsOffText.toString(),
                              "#",
                              windowTexts::notificationsOffKind.toString());
        return;
    }

    for (const auto& record : records)
        list.addNotification (record.title, record.text, record.link, record.kind);

    // With no records the loop added nothing, so this is the only entry.
    if (records.isEmpty())
        list.addNotification (windowTexts::noNotificationsTitle.toString(),
                              windowTexts::noNotificationsText.toString(),
                              "#",
                              windowTexts::noNotificationsKind.toString());
}
