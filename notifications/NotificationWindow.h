#pragma once

#include "NotificationList.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** The notification popup: a see-through overlay over the whole plug-in
        window that dims it and draws a rounded popup hanging from an anchor
        point, with the rows in a scrolling viewport. It fades in and out in
        35 ms; a click on the overlay outside the rows and the scroll bar
        closes it. It always stays on top of its siblings.
    */
    class NotificationWindow : public juce::Component
    {
    public:
        static constexpr int fadeMs = 35;

        NotificationWindow();
        ~NotificationWindow() override;

        /** The popup's right edge sits at x, its top 24 pixels below y. */
        void setAnchor (int x, int y);

        void addNotification (const juce::String& title, const juce::String& text, const juce::String& link, const juce::String& kind);

        /** Deletes every row; nothing is resized or repainted. */
        void clearNotifications();

        /** Sizes the popup by the number of rows, lays it out and fades it in. */
        void showPopup();

        /** The popup's rectangle as drawn. */
        juce::Rectangle<float> getPopupArea() const;

        juce::Viewport& getViewport() noexcept { return viewport; }
        NotificationList& getList() noexcept { return list; }

        void mouseDown (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;
        void resized() override;

    private:
        juce::ComponentAnimator animator;
        juce::Viewport viewport;
        NotificationList list;
        int popupWidth = 300;
        int popupHeight = 72;
        int widthCorrection = 0;
        int popupX = 1;
        int popupY = 1;
        int clickCount = 0;
        int clickThreshold = 1;
        int anchorX = 0;
        int anchorY = 0;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationWindow)
    };
}
