/*
 * Runs the notification service against a local server and checks what it shows, what it leaves in
 * the cache file and when it raises the unread flag. A test writes a cache and sets the server's
 * reply before it starts the service, since the start shows a recent cache at once and the
 * download follows on a thread. Tests that judge the download wait for that thread to end; those
 * that judge the cache keep the server silent, so that no reply can change the result. Settings
 * and cache live in a temporary data root.
 */
#include "LocalFeedServer.h"

#include <ScopedDataRoot.h>
#include <core/settings/ProductIdentity.h>
#include <notifications/NotificationFeed.h>
#include <notifications/PluginNotifications.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
    using testing_support::LocalFeedServer;

    constexpr int hour = 60 * 60 * 1000;
    constexpr int longEnoughForOnePass = 10000;

    // Version 2.1.5 is above the running 2.1.1, so this feed gives a record, yet its notice does
    // not raise the unread flag. When it is the cache, this title and a flag of 0 show that a
    // refused reply changed nothing.
    const juce::String oldFeed = R"(<VLNOTICES vlVersion="2.1.5" vlNotice="old"/>)";
    const juce::String oldTitle = "New Version Available: v.2.1.5";

    // The length comes from the string and no text conversion takes place, so a body that is not
    // valid UTF-8 reaches the server unchanged.
    juce::MemoryBlock bytesOf (const std::string& text)
    {
        return { text.data(), text.size() };
    }

    // The root of a feed that announces a newer version, as an element with content.
    const std::string newerRoot = R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd">)";
    const char* const newerTitle = "New Version Available: v.2.2.0";

    std::string hundredChildren()
    {
        std::string children;

        for (int i = 0; i < 100; ++i)
            children += "<item n=\"" + std::to_string (i) + "\"/>";

        return children;
    }

    std::string feedWithVersion (const std::string& version)
    {
        return R"(<VLNOTICES vlVersion=")" + version + R"(" vlNotice="vl-upd"/>)";
    }

    // A version of the longest length that is read as one.
    const std::string longestVersion = "3." + std::string ((size_t) orrel::maxVersionLength - 2, '0');

    // Reads raw bytes, so that a line ending of \r\n differs from a bare \n. A file that cannot be
    // read gives an empty string, as an empty file does.
    std::string fileBytes (const juce::File& file)
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        return { static_cast<const char*> (data.getData()), data.getSize() };
    }

    /** Gives each test its own data root, with notifications switched on there,
        and a local server that the services ask. */
    struct PluginNotificationsTest : ::testing::Test
    {
        // The members are built before this body runs, so the setting is stored in the temporary
        // root that dataRoot has already put in place.
        PluginNotificationsTest() { switchNotifications (true); }

        static void switchNotifications (bool on) { testing_support::storeGlobalBool ("VL-pn1", on); }

        static juce::File cacheFile() { return juce::File (ProductIdentity().getNotificationsFile()); }

        /** A cache file written the given time ago. */
        static void writeCache (const juce::String& text, juce::int64 ageMillis)
        {
            const auto file = cacheFile();
            // A failed assertion returns from this function alone, so the test that called it goes
            // on.
            ASSERT_TRUE (file.replaceWithText (text, false, false, "\r\n"));
            // Set after the text, since writing the file gives it the current time. An age of one
            // hour puts the time 3,600,000 ms back, and a negative age puts it in the future.
            ASSERT_TRUE (file.setLastModificationTime (juce::Time (juce::Time::currentTimeMillis() - ageMillis)));
        }

        /** A fresh data root, with notifications on, holding only a cache file
            written the given time ago. */
        void startOverWithCache (const juce::String& text, juce::int64 ageMillis)
        {
            dataRoot.reset();
            dataRoot.emplace();
            // The switch was stored in the root that has just been removed, so it has to be set
            // again before a service starts.
            switchNotifications (true);
            writeCache (text, ageMillis);
        }

        // When this returns, a recent cache has been read and its records can be asked for, while
        // the download may still be running on the service's thread. The caller owns the service,
        // and destroying it ends the download.
        std::unique_ptr<orrel::PluginNotifications> start (const juce::String& baseUrl)
        {
            auto service = std::make_unique<orrel::PluginNotifications> ("driftwell2", baseUrl);
            service->checkForNotifications();
            return service;
        }

        std::unique_ptr<orrel::PluginNotifications> start() { return start (server.getBaseUrl()); }

        /** Starts a service and waits for its one pass to end. */
        std::unique_ptr<orrel::PluginNotifications> runOnePass (const juce::String& baseUrl)
        {
            auto service = start (baseUrl);
            EXPECT_TRUE (service->waitForThreadToExit (longEnoughForOnePass));
            return service;
        }

        std::unique_ptr<orrel::PluginNotifications> runOnePass() { return runOnePass (server.getBaseUrl()); }

        // Optional, so that startOverWithCache can replace it in mid-test. It is declared before
        // the server, so it is built first and removed last; a service held by a test body is gone
        // before either.
        std::optional<testing_support::ScopedDataRoot> dataRoot { std::in_place };
        const testing_support::ScopedDirectConnections directConnections;
        LocalFeedServer server;
    };
}

// For each row, puts an old cache in place, sets the reply, runs one pass and compares the
// request, the cache file, the records and the flag. An accepted reply replaces the cache even
// when it holds no feed, and then no record is left; a refused one leaves the old file and its
// record.
TEST_F (PluginNotificationsTest, EachReplyAsTheServerGivesIt)
{
    struct Case
    {
        const char* name;
        int status;
        std::string body;
        bool cached; // the reply replaced the old cache
        const char* title; // the one record, or none
        const char* kind;
        int unreadFlag;
        // Empty means that the cache should equal the body. Only the replies whose lines end in a
        // bare \n need their own text here, as the cache holds \r\n instead.
        std::string cachedBytes {}; // when they differ from the body
        // -1 stands for a complete reply. The row that breaks off promises 40 bytes more than the
        // feed it sends, so even a reply that holds a whole feed is refused when it ends short.
        int promisedBytes = -1; // a reply that breaks off early
    };

    // Fills a comment after the feed until the whole reply has exactly the given size; the 3
    // leaves room for the closing "-->". The size must be at least that of the feed plus 3, or the
    // unsigned subtraction wraps round to a huge count.
    const auto padded = [] (int size) {
        const std::string feed = R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd"/><!--)";
        return feed + std::string ((size_t) size - feed.size() - 3, 'x') + "-->";
    };

    const std::string newer = R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd-220"/>)";
    // The table keeps only a pointer into this string, so the string has to outlive the loop over
    // the rows.
    const std::string longestTitle = "New Version Available: v." + longestVersion;

    // A reply of the largest size whose every line ends in "\n": its cache
    // holds twice as many bytes.
    const std::string manyLines = newer + std::string ((size_t) 64 * 1024 - newer.size(), '\n');

    // A reply of 65,536 bytes is taken and one of 65,537 is refused, which is also why the 900 kB
    // version leaves the old cache. A version that is one character too long still fits in a
    // reply, so it is cached but gives no record. The notices "vl-upd" and "vl-upd-220" raise the
    // unread flag; "summer", "a" and a missing one do not.
    const Case cases[] {
        { "a newer version with the unread marker", 200, newer, true, "New Version Available: v.2.2.0", "vl-upd-220", 1 },
        { "a newer version without the marker", 200, R"(<VLNOTICES vlVersion="2.1.2" vlNotice="summer"/>)", true, "New Version Available: v.2.1.2", "summer", 0 },
        { "a newer version without a notice", 200, R"(<VLNOTICES vlVersion="2.1.2"/>)", true, "New Version Available: v.2.1.2", "", 0 },
        { "the running version", 200, R"(<VLNOTICES vlVersion="2.1.1" vlNotice="vl-upd"/>)", true, nullptr, nullptr, 0 },
        { "a reply that says error", 200, "Internal Server eRRor", false, nullptr, nullptr, 0 },
        { "not XML", 200, "hello", true, nullptr, nullptr, 0 },
        { "an empty reply", 200, "", true, nullptr, nullptr, 0 },
        { "another root", 200, R"(<FEED vlVersion="2.2.0" vlNotice="vl-upd"/>)", true, nullptr, nullptr, 0 },
        { "the root in other letter case", 200, R"(<vlNotices vlVersion="2.2.0" vlNotice="vl-upd"/>)", true, "New Version Available: v.2.2.0", "vl-upd", 1 },
        { "lines ending in \\n", 200, "<?xml version=\"1.0\"?>\n<VLNOTICES vlVersion=\"2.2\"\nvlNotice=\"a\"/>\n", true, "New Version Available: v.2.2", "a", 0, "<?xml version=\"1.0\"?>\r\n<VLNOTICES vlVersion=\"2.2\"\r\nvlNotice=\"a\"/>\r\n" },
        { "lines ending in \\r\\n", 200, "<?xml version=\"1.0\"?>\r\n<VLNOTICES vlVersion=\"2.2\"\r\nvlNotice=\"a\"/>", true, "New Version Available: v.2.2", "a", 0 },
        { "a 404 with a feed in its body", 404, newer, false, nullptr, nullptr, 0 },
        { "a 500 error page", 500, "<html>Server trouble</html>", false, nullptr, nullptr, 0 },
        { "64 KiB", 200, padded (64 * 1024), true, "New Version Available: v.2.2.0", "vl-upd", 1 },
        { "64 KiB and one byte", 200, padded (64 * 1024 + 1), false, nullptr, nullptr, 0 },
        { "a DOCTYPE naming /dev/zero", 200, R"(<!DOCTYPE VLNOTICES SYSTEM "/dev/zero"><VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd"/>)", true, nullptr, nullptr, 0 },
        { "a 20-digit version", 200, R"(<VLNOTICES vlVersion="99999999999999999999" vlNotice="vl-upd"/>)", true, "New Version Available: v.99999999999999999999", "vl-upd", 1 },
        { "malformed UTF-8", 200, "<VLNOTICES vlVersion=\"2.2.0\" vlNotice=\"\xc0\xaf\"/>", false, nullptr, nullptr, 0 },
        { "a reply that breaks off", 200, newer, false, nullptr, nullptr, 0, {}, (int) newer.size() + 40 },
        { "100 children", 200, newerRoot + hundredChildren() + "</VLNOTICES>", true, "New Version Available: v.2.2.0", "vl-upd", 1 },
        { "processing instructions before and inside the root", 200, R"(<?xml version="1.0"?><?xml-stylesheet type="text/xsl" href="feed.xsl"?>)" + newerRoot + "<?render fast?><item/>text</VLNOTICES>", true, "New Version Available: v.2.2.0", "vl-upd", 1 },
        { "comments before and inside the root", 200, "<!-- feed -->" + newerRoot + "<!-- & <? --><item/></VLNOTICES>", true, "New Version Available: v.2.2.0", "vl-upd", 1 },
        { "an entity declared in a DTD", 200, R"(<!DOCTYPE VLNOTICES [<!ENTITY v "2.2.0">]><VLNOTICES vlVersion="&v;" vlNotice="vl-upd"/>)", true, nullptr, nullptr, 0 },
        { "a version of the longest length", 200, feedWithVersion (longestVersion), true, longestTitle.c_str(), "vl-upd", 1 },
        { "a version one character longer", 200, feedWithVersion (longestVersion + "0"), true, nullptr, nullptr, 0 },
        { "a 900 kB version", 200, feedWithVersion ("3." + std::string (900000, '0')), false, nullptr, nullptr, 0 },
        { "64 KiB of lines ending in \\n", 200, manyLines, true, "New Version Available: v.2.2.0", "vl-upd-220", 1, newer + juce::String::repeatedString ("\r\n", 64 * 1024 - (int) newer.size()).toStdString() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // A fresh data root per case, holding a recent cache that the service
        // shows at once: a notice that does not count as unread.
        startOverWithCache (oldFeed, hour);

        if (c.promisedBytes >= 0)
            server.setCutOffReply (juce::String (c.body), c.promisedBytes);
        else
            server.setReply (c.status, bytesOf (c.body));

        // The server lives through all the rows and keeps its list of requests, so each row counts
        // from where the last one stopped.
        const auto requestsBefore = server.getRequests().size();
        const auto service = runOnePass();

        const auto requests = server.getRequests();
        ASSERT_EQ (requests.size(), requestsBefore + 1);
        EXPECT_EQ (requests.getLast().method, "POST");
        EXPECT_EQ (requests.getLast().path, "/driftwell2.vlt");
        EXPECT_EQ (requests.getLast().bodyBytes, 0);

        const auto records = service->getRecords();

        if (c.cached)
        {
            EXPECT_EQ (fileBytes (cacheFile()), c.cachedBytes.empty() ? c.body : c.cachedBytes);
            ASSERT_EQ (records.size(), c.title != nullptr ? 1 : 0);

            if (c.title != nullptr)
            {
                EXPECT_EQ (records[0].title, c.title);
                EXPECT_EQ (records[0].text, "Log in to your account to download the new version.");
                EXPECT_EQ (records[0].link, "https://www.velmora.audio/account/?source=pni");
                EXPECT_EQ (records[0].kind, c.kind);
            }
        }
        else
        {
            // Nothing written, and the records shown from the cache stay.
            EXPECT_EQ (fileBytes (cacheFile()), oldFeed.toStdString());
            ASSERT_EQ (records.size(), 1);
            EXPECT_EQ (records[0].title, oldTitle);
        }

        EXPECT_EQ (service->getNumRecords(), records.size());
        EXPECT_EQ (service->getUnreadFlag(), c.unreadFlag);
    }
}

TEST_F (PluginNotificationsTest, NoConnectionChangesNothing)
{
    writeCache (oldFeed, hour);
    const auto service = runOnePass (testing_support::getRefusingBaseUrl());

    EXPECT_EQ (fileBytes (cacheFile()), oldFeed.toStdString());
    ASSERT_EQ (service->getNumRecords(), 1);
    EXPECT_EQ (service->getRecords()[0].title, oldTitle);
}

TEST_F (PluginNotificationsTest, SwitchedOffItAsksNothingAndShowsNothing)
{
    switchNotifications (false);

    const auto service = start();
    EXPECT_FALSE (service->isThreadRunning());
    EXPECT_FALSE (cacheFile().exists());

    // A recent cache is not shown either.
    writeCache (R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd"/>)", hour);
    // Asks the same service a second time, now with a cache that would give one record and raise
    // the flag if the switch were on.
    service->checkForNotifications();
    EXPECT_FALSE (service->isThreadRunning());
    EXPECT_EQ (service->getNumRecords(), 0);
    EXPECT_EQ (service->getUnreadFlag(), 0);
    EXPECT_TRUE (server.getRequests().isEmpty());
}

TEST_F (PluginNotificationsTest, TheFirstRunCreatesAnEmptyCache)
{
    // A silent server keeps the download from filling the file, so the size of 0 is what the start
    // itself left.
    server.setReply (200, juce::String(), LocalFeedServer::Behaviour::silent);
    ASSERT_FALSE (cacheFile().exists());

    const auto service = start();
    EXPECT_TRUE (cacheFile().existsAsFile());
    EXPECT_EQ (cacheFile().getSize(), 0);
    EXPECT_EQ (service->getNumRecords(), 0);
    EXPECT_TRUE (server.waitForRequests (1, longEnoughForOnePass));
}

TEST_F (PluginNotificationsTest, ACacheOfAtMostThirtySixHoursIsShownAtOnce)
{
    struct Case
    {
        const char* name;
        juce::int64 age;
        bool shown;
    };

    // The rows at 35 and 37 hours lie on either side of the limit. An age of minus ten hours gives
    // a file time ahead of the clock, which still counts as recent: only too great an age hides
    // the cache.
    const Case cases[] {
        { "35 hours old", 35 * (juce::int64) hour, true },
        { "37 hours old", 37 * (juce::int64) hour, false },
        { "from the future", -10 * (juce::int64) hour, true },
    };

    // The download never ends, so what the service holds comes from the cache.
    server.setReply (200, juce::String(), LocalFeedServer::Behaviour::silent);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        startOverWithCache (R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd-2"/>)", c.age);

        const auto service = start();
        EXPECT_EQ (service->getNumRecords(), c.shown ? 1 : 0);
        EXPECT_EQ (service->getUnreadFlag(), c.shown ? 1 : 0);
        EXPECT_TRUE (service->isThreadRunning()) << "the feed is downloaded whatever the cache's age";
    }
}

TEST_F (PluginNotificationsTest, ARecentCacheIsReadForItsRootAlone)
{
    struct Case
    {
        const char* name;
        std::string text;
        const char* title; // the one record, or none
    };

    // Each text is the content of a cache and not of a reply, so the last row shows that an
    // over-long version in a file already on disk gives no record either. Children, comments and
    // processing instructions do not get in the way of the root, but a DTD does.
    const Case cases[] {
        { "100 children", newerRoot + hundredChildren() + "</VLNOTICES>", newerTitle },
        { "processing instructions before and inside the root", R"(<?xml version="1.0"?><?xml-stylesheet type="text/xsl" href="feed.xsl"?>)" + newerRoot + "<?render fast?>text</VLNOTICES>", newerTitle },
        { "comments before and inside the root", "<!-- feed -->" + newerRoot + "<!-- & <? --></VLNOTICES>", newerTitle },
        { "a DTD", "<!DOCTYPE VLNOTICES>" + feedWithVersion ("2.2.0"), nullptr },
        { "a version one character too long", feedWithVersion (longestVersion + "0"), nullptr },
        { "a 900 kB version", feedWithVersion ("3." + std::string (900000, '0')), nullptr },
    };

    // The download never ends, so what the service holds comes from the cache.
    server.setReply (200, juce::String(), LocalFeedServer::Behaviour::silent);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        startOverWithCache (c.text, hour);

        const auto service = start();
        const auto records = service->getRecords();
        ASSERT_EQ (records.size(), c.title != nullptr ? 1 : 0);

        if (c.title != nullptr)
        {
            EXPECT_EQ (records[0].title, c.title);
        }
    }
}

// The cache raises the flag at the start of both parts, and the downloads then test opposite
// things: one without news must not lower the flag, and one with an unread notice must raise it
// again after it was cleared.
TEST_F (PluginNotificationsTest, OnlyTheWindowClearsTheUnreadFlag)
{
    writeCache (R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd"/>)", hour);

    {
        // A later read of a feed with nothing new leaves the flag raised.
        server.setReply (200, R"(<VLNOTICES vlVersion="2.1.1" vlNotice="vl-upd"/>)");
        auto service = start();
        EXPECT_EQ (service->getUnreadFlag(), 1);
        ASSERT_TRUE (service->waitForThreadToExit (longEnoughForOnePass));
        EXPECT_EQ (service->getNumRecords(), 0);
        EXPECT_EQ (service->getUnreadFlag(), 1);
    }

    {
        // After the user cleared it, a later read of an unread notice raises it
        // again. The reply waits until the flag has been cleared.
        writeCache (R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd"/>)", hour);
        // The first part's download left version 2.1.1 in the cache file, which is why the 2.2.0
        // cache has just been written again.
        server.setReply (200, R"(<VLNOTICES vlVersion="2.3.0" vlNotice="vl-upd-230"/>)", LocalFeedServer::Behaviour::reply);
        // Without the hold, the download could raise the flag before clearUnreadFlag ran, and the
        // last check would then find 0.
        server.holdReplies();
        auto service = start();
        EXPECT_EQ (service->getUnreadFlag(), 1);
        service->clearUnreadFlag();
        EXPECT_EQ (service->getUnreadFlag(), 0);
        server.releaseReplies();
        ASSERT_TRUE (service->waitForThreadToExit (longEnoughForOnePass));
        EXPECT_EQ (service->getRecords()[0].title, "New Version Available: v.2.3.0");
        EXPECT_EQ (service->getUnreadFlag(), 1);
    }
}

TEST_F (PluginNotificationsTest, DestroyingItWhileTheServerHoldsItsReplyReturnsPromptly)
{
    const std::pair<const char*, LocalFeedServer::Behaviour> cases[] {
        { "accepted and silent", LocalFeedServer::Behaviour::silent },
        { "headers, then a stall", LocalFeedServer::Behaviour::stallAfterHeaders },
    };

    for (const auto& [name, behaviour] : cases)
    {
        SCOPED_TRACE (name);
        writeCache (oldFeed, hour);
        server.setReply (200, R"(<VLNOTICES vlVersion="2.2.0" vlNotice="vl-upd"/>)", behaviour);

        const auto requestsBefore = server.getRequests().size();
        auto service = start();
        // Waits until the server has the request, so that the service is destroyed in the middle
        // of a transfer and not before it began.
        ASSERT_TRUE (server.waitForRequests (requestsBefore + 1, longEnoughForOnePass));

        // The request is in progress; without a cancel this would wait for
        // curl's ten-second time-out, and without a time-out for ever.
        const auto started = juce::Time::getMillisecondCounter();
        service.reset();
        // Both times are unsigned 32-bit counts, so the difference stays right even if the counter
        // wraps round in between.
        EXPECT_LT (juce::Time::getMillisecondCounter() - started, 3000u);

        EXPECT_EQ (fileBytes (cacheFile()), oldFeed.toStdString());
    }
}
