/*
 * Draws the popup's rows and stacks them from top to bottom. Each added row is placed under the
 * others and filled, and the list's height follows the row count. A row turns its kind into an
 * icon, lays title and text out as one styled text, and keeps a link that decides both its cursor
 * and whether a click does something. Rows take the list's width when they are added and are not
 * laid out again here, so the list needs its width first.
 */
#include "NotificationList.h"

#include "FeedTexts.h"

#include <controls/ExternalOpener.h>
#include <controls/OrrelLookAndFeel.h>
#include <controls/RecolouredDrawable.h>

#include <Driftwell2Resources.h>

namespace orrel
{
    namespace
    {
        constexpr juce::uint32 inkColour = 0xff202020;
        constexpr float fontHeight = 14.0f;
        constexpr float cornerSize = 9.0f;

        // The kind's icon: the download arrow, else the face, else the newspaper.
        std::unique_ptr<juce::Drawable> createIcon (const juce::String& kind)
        {
            using namespace DriftwellResources;
            const auto ink = juce::Colour (inkColour);

            // The search is case-sensitive and finds the marker anywhere in the kind: "vl-upd-7"
            // gets the arrow, "vl-hey-7" the face and an empty kind the newspaper.
            if (kind.contains (feedTexts::downloadIconMarker.toString()))
                return makeRecolouredDrawable (notify_download_svg, (size_t) notify_download_svgSize, ink);

            if (kind.contains (feedTexts::faceIconMarker.toString()))
                return makeRecolouredDrawable (notify_face_svg, (size_t) notify_face_svgSize, ink);

            return makeRecolouredDrawable (notify_news_svg, (size_t) notify_news_svgSize, ink);
        }
    }

    //==============================================================================
    NotificationList::NotificationEntry::NotificationEntry()
    {
        content.setJustification (juce::Justification::left);
        content.setWordWrap (juce::AttributedString::byWord);
    }

    NotificationList::NotificationEntry::~NotificationEntry() = default;

    void NotificationList::NotificationEntry::setContent (const juce::String& title,
                                                          const juce::String& text,
                                                          const juce::String& newLink,
                                                          const juce::String& kind)
    {
        // The product's embedded faces, whichever look-and-feel the row has.
        const auto bold = juce::Font (OrrelLookAndFeel::getBoldTypeface()).withHeight (fontHeight);
        const auto plain = juce::Font (OrrelLookAndFeel::getRegularTypeface()).withHeight (fontHeight);

        // Drops the old text with its styles but keeps the justification and word wrap set in the
        // constructor, so a row can be filled again.
        content.clear();
        content.append (title + "\n", bold);
        content.append (text + "\n", plain);
        // Colours the text present at this moment, so it has to follow both appends.
        content.setColour (juce::Colour (inkColour));

        link = newLink;
        // Depends on the link stored just above; a refilled row gets the normal cursor back when
        // its new link is empty or "#".
        setMouseCursor (hasLink() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);

        icon = createIcon (kind);

        if (icon != nullptr)
        {
            addAndMakeVisible (*icon);
            // The icon fills a square from 5 to 20 both ways, which leaves 6 pixels before the
            // text that paint starts at 26.
            icon->setTransformToFit ({ 5.0f, 5.0f, 15.0f, 15.0f }, juce::RectanglePlacement::centred);
        }

        repaint();
    }

    void NotificationList::NotificationEntry::setLast (bool shouldBeLast)
    {
        isLast = shouldBeLast;
    }

    bool NotificationList::NotificationEntry::hasLink() const
    {
        return link.isNotEmpty() && link != "#";
    }

    void NotificationList::NotificationEntry::mouseEnter (const juce::MouseEvent&)
    {
        hovered = true;
        repaint();
    }

    void NotificationList::NotificationEntry::mouseExit (const juce::MouseEvent&)
    {
        hovered = false;
        repaint();
    }

    void NotificationList::NotificationEntry::mouseDown (const juce::MouseEvent&)
    {
        // Any button opens the link; the popup stays open.
        if (hasLink())
            getExternalOpener().openLink (juce::URL (link));
    }

    // The icon is a child component, painted after this and so on top of the highlight.
    void NotificationList::NotificationEntry::paint (juce::Graphics& g)
    {
        const auto w = (float) getWidth();
        const auto h = (float) getHeight();

        if (hovered)
        {
            // The cast picks the overload that takes 0 to 255; 242 is about 95 percent opaque.
            g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId).brighter (0.08f).withAlpha ((juce::uint8) 242));
            // In a 64 pixel row the highlight ends at 58 and the separator lies at 61, so they
            // stay apart.
            g.fillRoundedRectangle (0.0f, 0.0f, w, h - 6.0f, cornerSize);
        }

        content.draw (g, { 26.0f, 4.0f, w - 30.0f, h - 6.0f });

        if (! isLast)
        {
            g.setColour (juce::Colour (inkColour));
            g.drawLine (0.0f, h - 3.0f, w, h - 3.0f, 1.0f);
        }
    }

    //==============================================================================
    NotificationList::NotificationList() = default;
    NotificationList::~NotificationList() = default;

    void NotificationList::addEntry (const juce::String& title, const juce::String& text, const juce::String& link, const juce::String& kind)
    {
        auto* entry = entries.add (new NotificationEntry());
        addAndMakeVisible (entry);

        const auto count = entries.size();
        // The count already includes the new row: the third one sits at y = 128 and the list
        // becomes 192 high.
        entry->setBounds (0, rowHeight * (count - 1), getWidth(), rowHeight);
        entry->setContent (title, text, link, kind);
        setBounds (0, 0, getWidth(), rowHeight * count);

        if (count > 1)
            entries.getUnchecked (count - 2)->setLast (false);
    }

    // Deleted rows take themselves off the list's children. The height stays until the next
    // addEntry, which starts again at y = 0 with 64 pixels.
    void NotificationList::clearEntries()
    {
        entries.clear();
    }
}
