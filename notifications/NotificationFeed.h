#pragma once

#include "NotificationRecord.h"

#include <juce_core/juce_core.h>

/** The notification feed's rules as plain code: the version comparison, what a
    feed document yields, how old a cached copy may be to be shown, and how the
    cache file is replaced. The service runs them; the fetch lives apart.
*/
namespace orrel
{
    /** True when version a is newer than version b. Each is split at every "."
        (an empty text has no items, empty items count) and the shorter list is
        padded with zeros; items compare as decimal integers read like the C
        library's atol (leading blanks, a sign, the digits up to the first other
        character; 0 when there are none), but saturated instead of overflowing. */
    bool isVersionNewer (const juce::String& a, const juce::String& b);

    /** The longest version text that is taken for a version; a longer one
        announces nothing. Real ones have a few characters. */
    inline constexpr int maxVersionLength = 64;

    /** What one read of a feed document gives. */
    struct FeedReading
    {
        juce::Array<NotificationRecord> records;
        bool raisesUnreadFlag = false;
    };

    /** Reads the root of a feed document (null for a missing or unreadable one):
        the update notice when it announces a version newer than the running one
        in at most maxVersionLength characters, and whether that notice counts as
        unread. Anything else yields nothing. */
    FeedReading readFeed (const juce::XmlElement* root);

    /** A cached feed is shown at once when it was written at most 36 hours ago;
        a modification time in the future counts as recent. */
    bool isCacheRecent (juce::int64 modifiedMillis, juce::int64 nowMillis);

    /** Writes the text as UTF-8 with "\r\n" line ends (a "\n" without "\r"
        before it becomes "\r\n") into a hidden temporary file beside the target,
        and moves it over the target only when the whole text was written and
        flushed. False, with the target left as it was, when anything failed. */
    bool replaceFileWithText (const juce::File& target, const juce::String& text);
}
