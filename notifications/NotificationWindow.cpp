#include "NotificationWindow.h"

#include <controls/PopupBox.h>

namespace orrel
{
    NotificationWindow::NotificationWindow()
    {
        setAlwaysOnTop (true);
        // The viewport shows the list but never deletes it: the list is a member,
        // destroyed before the viewport.
        viewport.setViewedComponent (&list, false);
    }

    NotificationWindow::~NotificationWindow() = default;

    void NotificationWindow::setAnchor (int x, int y)
    {
        anchorX = x;
        anchorY = y;
        resized();
    }

    void NotificationWindow::addNotification (const juce::String& title, const juce::String& text, const juce::String& link, const juce::String& kind)
    {
        list.addEntry (title, text, link, kind);
    }

    void NotificationWindow::clearNotifications()
    {
        list.clearEntries();
    }

    void NotificationWindow::showPopup()
    {
        const auto count = list.getNumEntries();

        widthCorrection = count <= 2 ? -10 : 0;
        popupHeight = count < 2 ? 66 : 130;
        // A scroll bar only for more rows than fit; no scrolling without one.
        viewport.setScrollBarsShown (count > 2, false, false, false);

        resized();
        repaint();

        animator.fadeIn (this, fadeMs);
        clickCount = 0;
        clickThreshold = 1;
    }

    juce::Rectangle<float> NotificationWindow::getPopupArea() const
    {
        return { (float) popupX + 0.5f, (float) popupY + 0.5f, (float) (popupWidth + widthCorrection - 1), (float) (popupHeight - 1) };
    }

    void NotificationWindow::mouseDown (const juce::MouseEvent&)
    {
        // Rows and the scroll bar take their own clicks; the viewport lets the
        // rest through to here.
        if (++clickCount >= clickThreshold && getAlpha() > 0.0f)
            animator.fadeOut (this, fadeMs);
    }

    void NotificationWindow::paint (juce::Graphics& g)
    {
        g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0x73));

        paintPopupBox (g, *this, getPopupArea());
    }

    void NotificationWindow::resized()
    {
        popupX = anchorX - popupWidth;
        popupY = anchorY + 24;

        addAndMakeVisible (viewport);
        viewport.setBounds (popupX + 4, popupY + 4, popupWidth - 6, popupHeight - 8);
        viewport.setScrollBarThickness (12);

        list.setSize (popupWidth - 18, NotificationList::rowHeight * list.getNumEntries());
        viewport.setViewPosition (0, 0);
    }
}
