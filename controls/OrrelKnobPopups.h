#pragma once

#include "OrrelKnob.h"

namespace orrel
{
    /** A pointer bubble with the value text, shown while the knob is used in
        display mode 1. When its timer fires it deletes itself, and the knob
        makes a new one at the next need. */
    class OrrelKnob::PopupDisplayComponent : public juce::BubbleComponent
        , public juce::Timer
    {
    public:
        PopupDisplayComponent (OrrelKnob& owner, float opacity);
        ~PopupDisplayComponent() override;

        /** Shows the text and points at the knob. */
        void updatePosition (const juce::String& newText);

        const juce::String& getText() const noexcept { return text; }

        void getContentSize (int& width, int& height) override;
        void paintContent (juce::Graphics&, int width, int height) override;
        void timerCallback() override;

    private:
        OrrelKnob& owner;
        juce::Font font;
        juce::String text;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupDisplayComponent)
    };

    /** What the value bubble and the typed-value bubble share: the rounded
        shape, the 300 ms fades to and from the knob's opacity, and a timer,
        started by the knob, that fades the bubble out. It starts hidden and
        transparent and lives as long as the knob. */
    class OrrelKnob::FadingBubble : public juce::Component
        , public juce::Timer
    {
    public:
        FadingBubble (OrrelKnob& owner, float opacity);
        ~FadingBubble() override;

        /** Stops the timer; a transparent bubble shows and fades in. A bubble
            that is (partly) visible is left as it is. */
        void fadeIn();

        /** Stops the timer and hides the bubble, fading out while on screen. */
        void fadeOut();

        /** Puts a running fade at its end at once. */
        void finishFade();

        void timerCallback() override;

    protected:
        void paintShape (juce::Graphics&);

        OrrelKnob& owner;

    private:
        const float opacity;
        juce::ComponentAnimator animator;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FadingBubble)
    };

    /** The rounded value bubble of display mode 2, centred under the knob and
        shifted by the knob's bubble offsets. */
    class OrrelKnob::OrrelBubbleKnob : public OrrelKnob::FadingBubble
    {
    public:
        OrrelBubbleKnob (OrrelKnob& owner, float opacity);

        /** Ends a running fade, then shows the text, sized and placed for it. */
        void setValueText (const juce::String& newText);

        const juce::String& getText() const noexcept { return text; }

        void paint (juce::Graphics&) override;

    private:
        juce::Font font;
        juce::String text;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelBubbleKnob)
    };

    /** A rounded bubble with a one-line editor in which the user types a value
        for the knob's parameter. Return applies it and keeps the bubble open;
        Escape and focus loss close it after a moment. */
    class OrrelKnob::OrrelBubbleEditValueKnob : public OrrelKnob::FadingBubble
        , public juce::TextEditor::Listener
    {
    public:
        OrrelBubbleEditValueKnob (OrrelKnob& owner, float opacity);
        ~OrrelBubbleEditValueKnob() override;

        /** Places the bubble at the knob and puts the text in the editor. */
        void setPositionAndText (const juce::String& newText);

        /** Selects all text and gives the editor the keyboard focus. */
        void selectAllAndFocus();

        juce::TextEditor& getEditor() noexcept { return editor; }

        void paint (juce::Graphics&) override;

        void textEditorReturnKeyPressed (juce::TextEditor&) override;
        void textEditorEscapeKeyPressed (juce::TextEditor&) override;
        void textEditorFocusLost (juce::TextEditor&) override;

    private:
        juce::TextEditor editor { {}, 0 };

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelBubbleEditValueKnob)
    };
}
