/*
 * Fills a notification window from a switch and a list of records, then reads the entries back as
 * text to compare them. With the switch off, or with no records, exactly one entry with the link
 * "#" is expected.
 */
#include <editor/NotificationEntries.h>
#include <editor/WindowTexts.h>

#include <gtest/gtest.h>

namespace
{
    /** Each entry as "title|text|link". */
    juce::StringArray entriesOf (orrel::NotificationWindow& window)
    {
        juce::StringArray entries;
        auto& list = window.getList();

        for (int i = 0; i < list.getNumEntries(); ++i)
        {
            // The trailing line break is cut first, or it would add an empty part: the lines
            // "First" and "one" become "First|one", and the link follows after another bar.
            const auto lines = juce::StringArray::fromLines (list.getEntry (i)->getContent().getText().trimEnd());
            entries.add (lines.joinIntoString ("|") + "|" + list.getEntry (i)->getLink());
        }

        return entries;
    }

    TEST (NotificationEntriesTest, RecordsOrOneInertEntry)
    {
        using namespace windowTexts;

        using Record = orrel::NotificationRecord;
        // The links cover an address, "#" and an empty one, which leaves "Third|three|" with
        // nothing after the last bar.
        const juce::Array<Record> three { Record { "First", "one", "https://example.org/1", "vl-upd-1" },
                                          Record { "Second", "two", "#", "news" },
                                          Record { "Third", "three", "", "vl-hey" } };

        struct Case
        {
            const char* name;
            bool notificationsOn;
            juce::Array<orrel::NotificationRecord> records;
            juce::StringArray expected;
        };

        const auto off = notificationsOffTitle.toString() + "|" + notificationsOffText.toString() + "|#";
        const auto none = noNotificationsTitle.toString() + "|" + noNotificationsText.toString() + "|#";

        const Case cases[] {
            { "off", false, {}, { off } },
            { "off with records", false, three, { off } },
            { "no records", true, {}, { none } },
            { "three records", true, three, { "First|one|https://example.org/1", "Second|two|#", "Third|three|" } },
        };

        // One window serves all rows, so entries left over from an earlier row would make a later
        // one fail.
        orrel::NotificationWindow window;

        for (const auto& c : cases)
        {
            // Each filling replaces what the list held.
            fillNotificationList (window, c.notificationsOn, c.records);
            EXPECT_EQ (entriesOf (window), c.expected) << c.name;
        }
    }
}
