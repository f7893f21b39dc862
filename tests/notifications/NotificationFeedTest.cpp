/*
 * Calls the feed functions directly and compares their results: version order, cache age, the
 * records read from a feed document and the bytes written to disk. The first three need no files.
 * The file tests each work in a temporary data root of their own, and one lowers the process's
 * file size limit to make a write fail partway.
 */
#include <ScopedDataRoot.h>
#include <core/Constants.h>
#include <notifications/FeedTexts.h>
#include <notifications/NotificationFeed.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
    // Line ends come back as they are on disk, so the tests can tell \r\n from \n.
    juce::String fileText (const juce::File& file)
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        return data.toString();
    }

    /** Lets the process write no file beyond the given size while it lives;
        a write past it fails instead of raising a signal. */
    class ScopedFileSizeLimit
    {
    public:
        explicit ScopedFileSizeLimit (rlim_t bytes)
        {
            getrlimit (RLIMIT_FSIZE, &previous);
            // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the
            // limit returns an error that the code under test can handle.
            previousHandler = std::signal (SIGXFSZ, SIG_IGN);

            auto limited = previous;
            // Only the soft limit is lowered. The hard limit stays, so the destructor may raise
            // the soft one again without privileges.
            limited.rlim_cur = bytes;
            setrlimit (RLIMIT_FSIZE, &limited);
        }

        ~ScopedFileSizeLimit()
        {
            // The limit goes back first, so the old handler is never in force while the small
            // limit still applies.
            setrlimit (RLIMIT_FSIZE, &previous);
            std::signal (SIGXFSZ, previousHandler);
        }

    private:
        rlimit previous {};
        void (*previousHandler) (int) = nullptr;
    };
}

TEST (NotificationFeed, VersionComparison)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool newer;
    };

    const Case cases[] {
        { "2.2", "2.1.1", true },
        { "2.1.10", "2.1.9", true },
        { "3", "2.9.9", true },
        { "2.1.2", "2.1.1", true },
        { "2.1.1", "2.1.1", false },
        { "2.1.1.0", "2.1.1", false },
        { "2.1.1.1", "2.1.1", true },
        { "2.1.1a", "2.1.1", false },
        { "2.1.0", "2.1.1", false },
        { "", "2.1.1", false },
        { "", "", false },
        { "x3", "2.1.1", false },
        { " 3", "2.1.1", true },
        { "+3", "2.1.1", true },
        { "-3", "2", false },
        { "2..2", "2.0.1", true },
        { "2.1.1", "2.1.1.0.0.1", false },
        // Beyond 64 bits the numbers saturate instead of wrapping round.
        { "99999999999999999999", "2.1.1", true },
        { "2.99999999999999999999", "2.1.1", true },
        { "99999999999999999999", "99999999999999999998", false },
        { "9223372036854775807", "9223372036854775806", true },
        { "-99999999999999999999", "0", false },
        { "0", "-99999999999999999999", true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (orrel::isVersionNewer (c.a, c.b), c.newer) << "\"" << c.a << "\" against \"" << c.b << "\"";
}

TEST (NotificationFeed, ACacheIsRecentForThirtySixHours)
{
    // In milliseconds, so 36 hours are 129600000. The limit itself still counts as recent and one
    // millisecond more does not. A time stamp in the future counts as recent however far ahead it
    // is.
    constexpr juce::int64 hour = 60 * 60 * 1000;
    constexpr juce::int64 now = 1700000000000;

    EXPECT_TRUE (orrel::isCacheRecent (now, now));
    EXPECT_TRUE (orrel::isCacheRecent (now - 35 * hour, now));
    EXPECT_TRUE (orrel::isCacheRecent (now - 36 * hour, now));
    EXPECT_FALSE (orrel::isCacheRecent (now - 36 * hour - 1, now));
    EXPECT_FALSE (orrel::isCacheRecent (0, now));
    EXPECT_TRUE (orrel::isCacheRecent (now + 1000 * hour, now));
}

TEST (NotificationFeed, WhatAFeedDocumentYields)
{
    // The names come from the constants in feedTexts, so the test builds its document without
    // repeating their spelling.
    const auto version = feedTexts::feedVersionAttribute.toString();
    const auto noticeId = feedTexts::feedNoticeIdAttribute.toString();

    juce::XmlElement feed (feedTexts::feedRootName.toString());
    feed.setAttribute (version, "2.2.0");
    feed.setAttribute (noticeId, "vl-upd-220");

    auto reading = orrel::readFeed (&feed);
    ASSERT_EQ (reading.records.size(), 1);
    EXPECT_EQ (reading.records[0].title, "New Version Available: v.2.2.0");
    EXPECT_EQ (reading.records[0].text, "Log in to your account to download the new version.");
    EXPECT_EQ (reading.records[0].link, "https://www.velmora.audio/account/?source=pni");
    // The notice identifier is passed on unchanged as the kind, which picks the row's icon in the
    // popup.
    EXPECT_EQ (reading.records[0].kind, "vl-upd-220");
    EXPECT_TRUE (reading.raisesUnreadFlag);

    // The marker is looked for case-sensitively, and an empty identifier never counts.
    for (const auto* id : { "VL-UPD-220", "" })
    {
        // The version is still 2.2.0, so the record stays and only the flag depends on the
        // identifier.
        feed.setAttribute (noticeId, id);
        reading = orrel::readFeed (&feed);
        EXPECT_EQ (reading.records.size(), 1) << id;
        EXPECT_FALSE (reading.raisesUnreadFlag) << id;
    }

    // A version that is not newer yields nothing, marker or not.
    feed.setAttribute (noticeId, "vl-upd");
    // The build's own version is equal, not newer, so even an identifier with the marker raises
    // nothing.
    feed.setAttribute (version, driftwell::versionText);
    reading = orrel::readFeed (&feed);
    EXPECT_TRUE (reading.records.isEmpty());
    EXPECT_FALSE (reading.raisesUnreadFlag);

    // The link is the build's own, whatever the feed carries.
    feed.setAttribute (version, "3.0");
    feed.setAttribute ("link", "https://elsewhere.example/");
    EXPECT_EQ (orrel::readFeed (&feed).records[0].link, "https://www.velmora.audio/account/?source=pni");

    // A null document is accepted and reads as a feed without news.
    EXPECT_TRUE (orrel::readFeed (nullptr).records.isEmpty());
}

TEST (NotificationFeed, ReplacingAFileWritesCarriageReturnLineEnds)
{
    const testing_support::ScopedDataRoot root;
    const auto target = root.folder.getChildFile ("feed.vlt");

    // Line ends that are already \r\n must not become \r\r\n, a last line without an end gets
    // none, and an empty text still gives a file. Every case after the first replaces the file of
    // the one before.
    const std::pair<const char*, const char*> cases[] {
        { "<a/>\n<b/>\n", "<a/>\r\n<b/>\r\n" },
        { "<a/>\r\n<b/>\r\n", "<a/>\r\n<b/>\r\n" },
        { "<a/>\r\n<b/>\n<c/>", "<a/>\r\n<b/>\r\n<c/>" },
        { "", "" },
    };

    for (const auto& [text, written] : cases)
    {
        EXPECT_TRUE (orrel::replaceFileWithText (target, text));
        EXPECT_EQ (fileText (target), written);
    }

    // The first count shows that the target itself is not hidden, the second that no hidden
    // temporary file stayed beside it.
    EXPECT_EQ (root.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*"), 1);
    EXPECT_EQ (root.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}

TEST (NotificationFeed, AShortWriteLeavesTheFileAsItWas)
{
    const testing_support::ScopedDataRoot root;
    const auto target = root.folder.getChildFile ("feed.vlt");
    ASSERT_TRUE (target.replaceWithText ("<old/>"));

    // One text that the stream keeps in its buffer until the end, one that it
    // writes straight through.
    for (const int length : { 10000, 40000 })
    {
        const auto text = juce::String::repeatedString ("x", length);

        {
            // Both lengths are above 4096 bytes, so both writes fail. The limit covers the whole
            // process, so it is kept to this one call.
            const ScopedFileSizeLimit limit (4096);
            EXPECT_FALSE (orrel::replaceFileWithText (target, text)) << length;
        }

        // Comparing inside EXPECT_TRUE keeps a mismatch from printing up to 40000 characters.
        EXPECT_TRUE (fileText (target) == "<old/>") << length;
        EXPECT_EQ (root.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1) << "a temporary file was left behind";
    }
}
