#pragma once

#include "ParameterLock.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orrel
{
    /** The library's rotary control: one frame of a vertical filmstrip for the
        current value, bound to one processor parameter.

        Its slider value is the parameter's normalised value. It never writes
        the parameter itself (the owner listens as a slider listener and does),
        except from the typed-value bubble. It shows the value in one of three
        display modes: a value label under the frames, a pointer popup while in
        use, or a fading value bubble near the knob. Its right-click menu offers
        "Edit Value" and the parameter lock; lock choices and the pointer
        entering reach the owner as action messages. Message thread only.

        The members the owner sets up are public, under the names it uses.
    */
    class OrrelKnob : public juce::Slider
        , public juce::ActionBroadcaster
        , public juce::Label::Listener
        , public juce::MultiTimer
        , public LockFlags
        , public RandomLockFlags
    {
    public:
        class PopupDisplayComponent;
        class OrrelBubbleKnob;
        class OrrelBubbleEditValueKnob;

        /** Values of displayMode. */
        enum DisplayMode
        {
            labelDisplay = 0,
            popupDisplay = 1,
            bubbleDisplay = 2
        };

        /** The menu id of "Edit Value"; the lock entries take 1 to 4. */
        static constexpr int editValueMenuId = 8;

        explicit OrrelKnob (const juce::String& knobComponentName = {});
        ~OrrelKnob() override;

        /** Binds the knob to a parameter (or to none) and sets it up: no text
            box, a rotary drag in both directions, the parameter's value, its
            default on an Alt double-click, its name as title, the filmstrip,
            and bounds at (x, y). */
        void attachToParameter (juce::AudioProcessorParameter* parameter, const juce::Image& filmstripImage, int numFrames, int x, int y);

        /** The slider's range, keeping the length the frame choice divides by. */
        void setRange (double newMinimum, double newMaximum, double newInterval);

        /** Frames stacked top to bottom; a null image or a count below 1 draws
            nothing. In display mode 0 it also sets up the value label. */
        void setFilmstrip (const juce::Image& image, int numFrames);

        /** Sizes the knob to one frame, plus the label in display mode 0. */
        void setKnobBounds (int x, int y, int newLabelHeight);

        void setKnobName (const juce::String& name);
        const juce::String& getKnobName() const noexcept { return knobName; }

        /** The value label shows the current value text. */
        void updateValueLabel();

        /** Copies the parameter's value in (through valueForParameter when it
            is set) without notifying anyone; waits while the knob is being
            dragged. */
        void updateFromParameter();

        /** The knob's value for a value of its parameter; unset, the value
            itself. An owner whose parameter reads its steps otherwise than the
            knob's nearest-step snapping sets it, so that the knob shows the
            step that the parameter plays. */
        std::function<double (float parameterValue)> valueForParameter;

        void setLocked (bool shouldBeLocked);

        /** Rebuilds the right-click menu for the current state and returns it. */
        juce::PopupMenu& rebuildContextMenu();

        /** Answers the right-click menu: lock entries 1 to 4, "Edit Value" 8. */
        void handleMenuResult (int menuId);

        /** Opens the typed-value bubble with the parameter's text selected. */
        void editValue();

        /** The parameter's own text for the value, as it makes it. */
        juce::String getTextFromValue (double value) override;

        int getFrameCount() const noexcept { return frameCount; }

        PopupDisplayComponent* getValuePopup() const noexcept { return valuePopup.get(); }
        OrrelBubbleKnob* getValueBubble() const noexcept { return valueBubble.get(); }
        OrrelBubbleEditValueKnob* getEditBubble() const noexcept { return editBubble.get(); }

        //==============================================================================
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void mouseDoubleClick (const juce::MouseEvent&) override;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
        void visibilityChanged() override;
        void lookAndFeelChanged() override;
        void paint (juce::Graphics&) override;

        void labelTextChanged (juce::Label*) override;
        void editorShown (juce::Label*, juce::TextEditor&) override;
        void editorHidden (juce::Label*, juce::TextEditor&) override;

        void timerCallback (int timerId) override;

        //==============================================================================
        /** Divisor from filmstrip pixels to knob pixels. */
        static constexpr int imageScale = 1;

        /** With bubbleParent set, the popup and the value bubble become its children. */
        bool addBubblesToParent = true;
        /** From a press or drag until the release; updateFromParameter waits meanwhile. */
        bool isDragging = false;
        /** The menu offers "Edit Value" and Shift-click opens the typed-value bubble. */
        bool editValueEnabled = false;
        /** Space under the frames in display mode 0. */
        float labelHeight = 10.0f;
        /** Swaps the mouse buttons of a press. */
        bool leftHandedMouse = false;

        juce::Label valueLabel;
        juce::Font labelFont;

        /** Not owned. */
        juce::AudioProcessorParameter* attachedParameter = nullptr;

        int displayMode = popupDisplay;
        /** Opacity of the popup, and the one the bubbles fade in to. */
        float bubbleOpacity = 0.95f;
        int popupDistance = 10;
        int popupArrowLength = 15;
        /** Shift of the value bubble and the typed-value bubble. */
        float bubbleOffsetX = 0.0f, bubbleOffsetY = 0.0f;
        /** Hosts the popups; not owned, and it outlives the knob. */
        juce::Component* bubbleParent = nullptr;
        /** juce::BubbleComponent::BubblePlacement flags the popup may take. */
        int popupPlacements = 15;

        /** Follows the lock; the knob gives it no picture, so a locked knob
            shows its state only in its menu. */
        LockIcon lockIcon;

    private:
        class FadingBubble;

        /** Length asked of the parameter's text in the typed-value bubble. */
        static constexpr int typedTextLength = 12;

        juce::String currentValueText();
        void resetToDefault();
        void placeLabelUnderFrames();
        void addToBubbleParent (juce::Component& popup);
        void showValuePopup (bool restartTimer);
        /** Shows the current value text in the value bubble, made on first use. */
        void showValueBubble();
        /** Starts the timer that hides the popup or the value bubble of the mode. */
        void hidePopupsLater();
        void holdEditBubbleFor (int milliseconds);
        void deleteValuePopup();

        /** The press reached the slider, so its drag steps may too. */
        bool pressDrags = false;

        juce::Image filmstrip;
        int frameWidth = 0, frameHeight = 0;
        int frameCount = 0, lastFrame = 0;
        double rangeLength = 1.0;
        juce::PopupMenu contextMenu;
        juce::String knobName;

        std::unique_ptr<PopupDisplayComponent> valuePopup;
        std::unique_ptr<OrrelBubbleKnob> valueBubble;
        std::unique_ptr<OrrelBubbleEditValueKnob> editBubble;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelKnob)
    };
}
