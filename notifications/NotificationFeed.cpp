#include "NotificationFeed.h"

#include "FeedTexts.h"

#include <core/Constants.h>

#include <limits>

namespace orrel
{
    namespace
    {
        constexpr juce::int64 maxCacheAgeMillis = 36 * 60 * 60 * 1000LL;

        // The C library's isspace in the "C" locale.
        bool isBlank (juce::juce_wchar c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

        juce::int64 readInteger (const juce::String& item)
        {
            auto p = item.getCharPointer();

            while (isBlank (*p))
                ++p;

            const bool negative = *p == '-';

            if (*p == '-' || *p == '+')
                ++p;

            // Gathered as a negative number, whose range reaches one further.
            constexpr auto lowest = std::numeric_limits<juce::int64>::min();
            juce::int64 value = 0;

            for (; *p >= '0' && *p <= '9'; ++p)
            {
                const auto digit = (juce::int64) (*p - '0');
                value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
            }

            if (negative)
                return value;

            return value == lowest ? std::numeric_limits<juce::int64>::max() : -value;
        }
    }

    bool isVersionNewer (const juce::String& a, const juce::String& b)
    {
        juce::StringArray itemsA, itemsB;
        itemsA.addTokens (a, ".", {});
        itemsB.addTokens (b, ".", {});

        while (itemsA.size() < itemsB.size())
            itemsA.add ("0");

        while (itemsB.size() < itemsA.size())
            itemsB.add ("0");

        for (int i = 0; i < itemsA.size(); ++i)
        {
            const auto numberA = readInteger (itemsA[i]);
            const auto numberB = readInteger (itemsB[i]);

            if (numberA != numberB)
                return numberA > numberB;
        }

        return false;
    }

    FeedReading readFeed (const juce::XmlElement* root)
    {
        FeedReading reading;

        if (root == nullptr || ! root->getTagName().equalsIgnoreCase (feedTexts::feedRootName.toString()))
            return reading;

        const auto version = root->getStringAttribute (feedTexts::feedVersionAttribute.toString());
        const auto noticeId = root->getStringAttribute (feedTexts::feedNoticeIdAttribute.toString());

        // A version text far beyond any real one is none: it would only cost
        // time to compare, and more to draw in the list.
        if (version.length() <= maxVersionLength && isVersionNewer (version, driftwell::versionText))
        {
            // The link is the build's own address, never text from the feed.
            reading.records.add (NotificationRecord { feedTexts::updateTitlePrefix + version,
                                                      feedTexts::updateText,
                                                      juce::String (driftwell::websiteUrl) + feedTexts::accountPagePath,
                                                      noticeId });

            reading.raisesUnreadFlag = noticeId.isNotEmpty() && noticeId.contains (feedTexts::unreadNoticeMarker.toString());
        }

        return reading;
    }

    bool isCacheRecent (juce::int64 modifiedMillis, juce::int64 nowMillis)
    {
        return nowMillis - modifiedMillis <= maxCacheAgeMillis;
    }

    bool replaceFileWithText (const juce::File& target, const juce::String& text)
    {
        juce::MemoryOutputStream converted;
        converted.writeText (text, false, false, "\r\n");

        const juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

        {
            juce::FileOutputStream out (temporary.getFile(), 16384);

            if (out.failedToOpen() || ! out.write (converted.getData(), converted.getDataSize()))
                return false;

            out.flush();

            if (out.getStatus().failed())
                return false;
        }

        // A short write of the last buffered bytes sets no error status, so the
        // file's size is what shows that everything landed.
        if (temporary.getFile().getSize() != (juce::int64) converted.getDataSize())
            return false;

        return temporary.overwriteTargetFileWithTemporary();
    }
}
