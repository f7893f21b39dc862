/*
 * Fills the notice records from a cache file, first on the caller's thread if the file is recent,
 * then on a worker thread once a download has replaced it. Both paths end in
 * loadNotificationsFile, which parses without the lock and takes it only to swap in the result. A
 * stop request reaches the blocking download through the thread's own listener call.
 */
#include "PluginNotifications.h"

#include "NotificationFeed.h"

#include <controls/ScrambledText.h>
#include <core/settings/GlobalSettings.h>
#include <core/state/DataFile.h>
#include <core/state/SafeXml.h>

namespace orrel
{
    namespace
    {
        inline constexpr ScrambledText feedBaseUrl { DRIFTWELL2_FEED_BASE_URL };

        // The cache holds one reply, in which every "\n" may have become "\r\n".
        constexpr size_t maxCacheBytes = 2 * (size_t) FeedDownload::maxReplyBytes;
    }

    // The address is built from the member because the parameter has been moved from; this relies
    // on notificationId being declared before download.
    PluginNotifications::PluginNotifications (juce::String identifier, const juce::String& baseUrl)
        : juce::Thread ("VelmoraPN")
        , notificationId (std::move (identifier))
        , download (juce::URL (baseUrl + notificationId + ".vlt"))
    {
        addListener (this);
    }

    PluginNotifications::~PluginNotifications()
    {
        // Cancels the download (exitSignalSent), then waits for the pass to end.
        stopThread (-1);
        // Comes after the stop, since the cancellation arrives through this listener.
        removeListener (this);
    }

    juce::String PluginNotifications::getDefaultFeedBaseUrl()
    {
        return feedBaseUrl.toString();
    }

    void PluginNotifications::checkForNotifications()
    {
        {
            // The records are emptied even when notifications turn out to be off; the unread flag
            // is left alone. The lock ends with this block, before any file is read.
            const juce::ScopedLock sl (recordsLock);
            records.clear();
        }

        settingsStore.loadGlobalSettings();
        settingsStore.loadProductSettings();

        if (! globalSettings::areNotificationsOn (settingsStore))
            return;

        const juce::File cache (settingsStore.getNotificationsFile());

        if (! cache.existsAsFile())
            cache.create();
        else if (isCacheRecent (cache.getLastModificationTime().toMilliseconds(), juce::Time::currentTimeMillis()))
            loadNotificationsFile();

        // Started last, so the cached read above is over before this pass can replace the file. An
        // older cache is skipped, yet the download still runs.
        startThread();
    }

    void PluginNotifications::run()
    {
        const auto reply = download.run();

        // Leaving here keeps the records that the cached read gave.
        if (threadShouldExit() || ! reply.has_value())
            return;

        // The server's way of saying that it has nothing to give.
        if (reply->containsIgnoreCase ("error"))
            return;

        // A failed write leaves the previous cache, which is then read again.
        replaceFileWithText (juce::File (settingsStore.getNotificationsFile()), *reply);
        loadNotificationsFile();
    }

    // Runs on the thread that asks for the stop, while the worker may still be inside
    // download.run.
    void PluginNotifications::exitSignalSent()
    {
        download.cancel();
    }

    void PluginNotifications::loadNotificationsFile()
    {
        // Only the root of the feed is read, whatever else the document holds.
        const auto cache = DataFile::read (juce::File (settingsStore.getNotificationsFile()), maxCacheBytes);
        const auto root = cache.outcome == DataFile::Outcome::read
                              ? SafeXml::parseRootElement (cache.bytes.getData(), cache.bytes.getSize()).element
                              : nullptr;
        // A cache that can't be read gives a null root and so an empty reading, which still
        // replaces the records.
        auto reading = readFeed (root.get());

        // The flag is only ever raised here: a reading without an unread notice leaves an earlier
        // 1 standing.
        const juce::ScopedLock sl (recordsLock);
        records = std::move (reading.records);

        if (reading.raisesUnreadFlag)
            unreadFlag = 1;
    }

    juce::Array<NotificationRecord> PluginNotifications::getRecords() const
    {
        const juce::ScopedLock sl (recordsLock);
        return records;
    }

    int PluginNotifications::getNumRecords() const
    {
        const juce::ScopedLock sl (recordsLock);
        return records.size();
    }

    int PluginNotifications::getUnreadFlag() const
    {
        const juce::ScopedLock sl (recordsLock);
        return unreadFlag;
    }

    // A pass that is still running can raise the flag again after this.
    void PluginNotifications::clearUnreadFlag()
    {
        const juce::ScopedLock sl (recordsLock);
        unreadFlag = 0;
    }
}
