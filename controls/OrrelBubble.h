#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** A rounded text bubble that fades in and out; a click on it dismisses it.

        It starts hidden and fully transparent, and is transparent again whenever
        it has been hidden. Showing and hiding it send change messages.
    */
    class OrrelBubble : public juce::Component
        , public juce::ChangeBroadcaster
    {
    public:
        /** The opacity is accepted as the library's other bubbles take one;
            this bubble always fades in to full opacity. */
        explicit OrrelBubble (float opacity);
        ~OrrelBubble() override;

        /** Stores the text and repaints, even when it is unchanged. */
        void setText (const juce::String& newText);
        const juce::String& getText() const noexcept { return text; }

        /** Stores the font and repaints, only when it differs. */
        void setFont (const juce::Font& newFont);

        /** Shows the bubble, fading it in over 300 ms from transparent. */
        void fadeIn();

        /** Hides the bubble, fading it out over 300 ms while it is on screen.
            A bubble that is already transparent is left alone. */
        void fadeOut();

        void mouseDown (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

    private:
        juce::Font font;
        juce::String text;

    public:
        /** Performs the fades; an owner may drive it as well. */
        juce::ComponentAnimator animator;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelBubble)
    };
}
