#pragma once

#include "FeedDownload.h"
#include "NotificationRecord.h"

#include <core/settings/ProductIdentity.h>

#include <juce_core/juce_core.h>

namespace orrel
{
    /** The notification service of one processor.

        While notifications are switched on ("VL-pn1"), checkForNotifications
        shows a cached feed at once when it is at most 36 hours old, then starts
        one background pass that downloads the feed, caches it and reads it
        again. Reading a feed replaces the records whole and may raise the unread
        flag; only the window clears it. The records and the flag cross to the
        message thread under recordsLock.

        Destroying the service cancels a download in progress and waits for the
        worker, so it returns promptly even when the server never answers.
    */
    class PluginNotifications : public juce::Thread
        , private juce::Thread::Listener
    {
    public:
        /** The identifier names the feed: the request goes to the base address
            followed by the identifier and ".vlt". */
        explicit PluginNotifications (juce::String notificationId, const juce::String& feedBaseUrl = getDefaultFeedBaseUrl());
        ~PluginNotifications() override;

        /** Called once, as the processor's last construction step. */
        void checkForNotifications();

        /** The worker's one pass: download, cache and read the feed. */
        void run() override;

        /** Reads the cache file into the records, raising the unread flag when
            the feed holds an unread update notice. */
        void loadNotificationsFile();

        /** A copy of the records of the last read. */
        juce::Array<NotificationRecord> getRecords() const;
        int getNumRecords() const;

        /** 1 after a read found an unread notice, until clearUnreadFlag. */
        int getUnreadFlag() const;
        void clearUnreadFlag();

        /** The base address of the maker's notification server that the build
            was configured with. */
        static juce::String getDefaultFeedBaseUrl();

    private:
        void exitSignalSent() override;

        const juce::String notificationId;
        int unreadFlag = 0;
        ProductIdentity settingsStore;
        juce::Array<NotificationRecord> records;
        juce::CriticalSection recordsLock;
        FeedDownload download;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginNotifications)
    };
}
