#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orrel
{
    /** The rows of the notification popup, each 64 pixels high, top to bottom.
        It owns its rows; they are its children. */
    class NotificationList : public juce::Component
    {
    public:
        static constexpr int rowHeight = 64;

        /** One row: the icon of its kind, a bold title over a text, a highlight
            while the mouse is over it, a separator line under every row but the
            bottom one, and a link that a click with any button opens. */
        class NotificationEntry : public juce::Component
        {
        public:
            NotificationEntry();
            ~NotificationEntry() override;

            /** Fills the row. A link that is empty or "#" makes the row inert. */
            void setContent (const juce::String& title, const juce::String& text, const juce::String& link, const juce::String& kind);

            /** The bottom row draws no separator line. */
            void setLast (bool shouldBeLast);
            bool isLastRow() const noexcept { return isLast; }

            const juce::AttributedString& getContent() const noexcept { return content; }
            const juce::String& getLink() const noexcept { return link; }
            const juce::Drawable* getIcon() const noexcept { return icon.get(); }

            void mouseEnter (const juce::MouseEvent&) override;
            void mouseExit (const juce::MouseEvent&) override;
            void mouseDown (const juce::MouseEvent&) override;
            void paint (juce::Graphics&) override;

        private:
            bool hasLink() const;

            bool isLast = true;
            bool hovered = false;
            juce::AttributedString content;
            std::unique_ptr<juce::Drawable> icon;
            juce::String link;

            JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationEntry)
        };

        NotificationList();
        ~NotificationList() override;

        /** Appends a row under the others, as wide as the list, and grows the
            list to hold it. */
        void addEntry (const juce::String& title, const juce::String& text, const juce::String& link, const juce::String& kind);

        /** Deletes every row; nothing is resized or repainted. */
        void clearEntries();

        int getNumEntries() const noexcept { return entries.size(); }
        NotificationEntry* getEntry (int index) const noexcept { return entries[index]; }

    private:
        juce::OwnedArray<NotificationEntry> entries;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationList)
    };
}
