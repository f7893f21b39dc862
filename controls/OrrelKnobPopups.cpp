/*
 * Implements the bubbles a knob shows for its value: a pointer bubble deleted when its timer
 * fires, and two rounded ones, for reading and for typing the value, that fade in and out. The
 * rounded pair share a base with the fades, the closing timer and the painted shape, and derive
 * their place from the knob's bounds and offsets. A typed value goes to the attached parameter,
 * not to the knob. All hold a reference to the knob, which must outlive them.
 */
#include "OrrelKnobPopups.h"

#include "Fades.h"

#include <cmath>

namespace orrel
{
    namespace
    {
        constexpr int fadeMilliseconds = 300;
        constexpr float bubbleCornerSize = 9.0f;
        constexpr int gapUnderKnob = 5;
        constexpr int editBubbleMinimumWidth = 50;
        constexpr int editBubbleHeight = 28;
        constexpr int escapeCloseMilliseconds = 250;
        constexpr int focusLossCloseMilliseconds = 500;

        // Rounds up, so a text 41.2 pixels wide gets 42 and its last glyph still fits.
        int textWidth (const juce::Font& font, const juce::String& text)
        {
            return (int) std::ceil (font.getStringWidthFloat (text));
        }

        int lineHeight (const juce::Font& font)
        {
            return (int) (font.getHeight() * 1.6f);
        }

        juce::Colour textColourOf (const OrrelKnob& knob)
        {
            return knob.findColour (juce::TooltipWindow::textColourId, true);
        }
    }

    //==============================================================================
    OrrelKnob::PopupDisplayComponent::PopupDisplayComponent (OrrelKnob& knob, float opacity)
        : owner (knob)
    {
        setAlwaysOnTop (true);

        auto& ownerLookAndFeel = owner.getLookAndFeel();
        font = ownerLookAndFeel.getSliderPopupFont (owner);
        setAllowedPlacement (ownerLookAndFeel.getSliderPopupPlacement (owner));
        setLookAndFeel (&ownerLookAndFeel);
        setAlpha (opacity);
    }

    OrrelKnob::PopupDisplayComponent::~PopupDisplayComponent()
    {
        // JUCE expects no component to still point at a look-and-feel when that is destroyed, so
        // the pointer is dropped first.
        setLookAndFeel (nullptr);
    }

    void OrrelKnob::PopupDisplayComponent::updatePosition (const juce::String& newText)
    {
        text = newText;
        // setPosition() asks getContentSize() for the bubble's size, so the new text has to be
        // stored before this call.
        setPosition (&owner, owner.popupDistance, owner.popupArrowLength);
        repaint();
    }

    void OrrelKnob::PopupDisplayComponent::getContentSize (int& width, int& height)
    {
        width = textWidth (font, text) + 18;
        height = lineHeight (font);
    }

    void OrrelKnob::PopupDisplayComponent::paintContent (juce::Graphics& g, int width, int height)
    {
        g.setFont (font);
        g.setColour (textColourOf (owner));
        g.drawFittedText (text, { 0, 0, width, height }, juce::Justification::centred, 1);
    }

    void OrrelKnob::PopupDisplayComponent::timerCallback()
    {
        // Deletes this popup: nothing may touch it afterwards.
        owner.deleteValuePopup();
    }

    //==============================================================================
    OrrelKnob::FadingBubble::FadingBubble (OrrelKnob& knob, float fadedInOpacity)
        : owner (knob)
        , opacity (fadedInOpacity)
    {
        setAlwaysOnTop (true);
        setLookAndFeel (&owner.getLookAndFeel());
        // fadeIn() acts only on a bubble whose alpha is exactly 0, so this start value is what
        // lets the first fade run.
        setAlpha (0.0f);
        setVisible (false);
    }

    OrrelKnob::FadingBubble::~FadingBubble()
    {
        setLookAndFeel (nullptr);
    }

    void OrrelKnob::FadingBubble::fadeIn()
    {
        // Comes before the early return, so a call on a visible bubble still calls off a pending
        // fade-out.
        stopTimer();

        if (getAlpha() != 0.0f)
            return;

        setVisible (true);
        animator.animateComponent (this, getBounds(), opacity, fadeMilliseconds, false, 1.0, 1.0);
    }

    void OrrelKnob::FadingBubble::fadeOut()
    {
        // A JUCE timer repeats until stopped; left running, it would start a fade-out again at
        // each interval.
        stopTimer();
        fadeOutAndHide (animator, *this, fadeMilliseconds);
    }

    void OrrelKnob::FadingBubble::finishFade()
    {
        animator.cancelAnimation (this, true);
    }

    void OrrelKnob::FadingBubble::timerCallback()
    {
        fadeOut();
    }

    void OrrelKnob::FadingBubble::paintShape (juce::Graphics& g)
    {
        // The inset keeps the outline, which straddles the edge of this area, inside the
        // component.
        const auto area = getLocalBounds().toFloat().reduced (1.0f);

        g.setColour (owner.findColour (juce::BubbleComponent::backgroundColourId));
        g.fillRoundedRectangle (area, bubbleCornerSize);

        g.setColour (owner.findColour (juce::BubbleComponent::outlineColourId));
        g.drawRoundedRectangle (area, bubbleCornerSize, 1.0f);
    }

    //==============================================================================
    OrrelKnob::OrrelBubbleKnob::OrrelBubbleKnob (OrrelKnob& knob, float fadedInOpacity)
        : FadingBubble (knob, fadedInOpacity)
        , font (knob.getLookAndFeel().getSliderPopupFont (knob))
    {
    }

    void OrrelKnob::OrrelBubbleKnob::setValueText (const juce::String& newText)
    {
        // A running fade keeps writing the bounds it was started with, so it has to end before new
        // ones are set.
        finishFade();
        text = newText;

        const auto width = textWidth (font, text);
        const auto knobBounds = owner.getBounds();

        // Knob bounds are relative to the knob's parent, so the bubble has to sit in that same
        // parent. With a knob at x 100, 60 wide, a 30 pixel text and no offset, x is 100 + (60 -
        // 50) / 2 = 105 and the width 51.
        setBounds (knobBounds.getX() + (knobBounds.getWidth() - (width + 20)) / 2 + (int) owner.bubbleOffsetX,
                   knobBounds.getBottom() + gapUnderKnob + (int) owner.bubbleOffsetY,
                   width + 21,
                   3 + lineHeight (font));
        repaint();
    }

    void OrrelKnob::OrrelBubbleKnob::paint (juce::Graphics& g)
    {
        paintShape (g);

        g.setFont (font);
        g.setColour (textColourOf (owner));
        g.drawFittedText (text, getLocalBounds(), juce::Justification::centred, 1);
    }

    //==============================================================================
    OrrelKnob::OrrelBubbleEditValueKnob::OrrelBubbleEditValueKnob (OrrelKnob& knob, float fadedInOpacity)
        : FadingBubble (knob, fadedInOpacity)
    {
        setWantsKeyboardFocus (true);

        addAndMakeVisible (editor);
        editor.setJustification (juce::Justification::centred);
        editor.setText ("0", false);
        editor.addListener (this);
        editor.setWantsKeyboardFocus (true);
        editor.setFont (juce::Font (14.0f, juce::Font::plain));
        editor.setColour (juce::TextEditor::textColourId, juce::Colour (0xff202020));
    }

    OrrelKnob::OrrelBubbleEditValueKnob::~OrrelBubbleEditValueKnob()
    {
        editor.removeListener (this);
    }

    void OrrelKnob::OrrelBubbleEditValueKnob::setPositionAndText (const juce::String& newText)
    {
        const auto knobBounds = owner.getBounds();
        const auto width = juce::jmax (editBubbleMinimumWidth, knobBounds.getWidth());

        // A knob at x 100 and 40 wide gets the minimum width of 50, and half the surplus, 5, is
        // taken off x, giving 95.
        setBounds (knobBounds.getX() + (int) owner.bubbleOffsetX - (width - knobBounds.getWidth()) / 2,
                   knobBounds.getBottom() + gapUnderKnob + (int) owner.bubbleOffsetY,
                   width,
                   editBubbleHeight);
        editor.setBounds (0, -2, getWidth(), getHeight());
        editor.setText (newText, false);
        repaint();
    }

    void OrrelKnob::OrrelBubbleEditValueKnob::selectAllAndFocus()
    {
        editor.selectAll();
        editor.grabKeyboardFocus();
    }

    void OrrelKnob::OrrelBubbleEditValueKnob::paint (juce::Graphics& g)
    {
        paintShape (g);
    }

    void OrrelKnob::OrrelBubbleEditValueKnob::textEditorReturnKeyPressed (juce::TextEditor&)
    {
        auto* parameter = owner.attachedParameter;

        if (parameter == nullptr)
            return;

        // Without a change gesture: a typed value is one complete change. The
        // knob follows at its owner's next refresh.
        parameter->setValueNotifyingHost (parameter->getValueForText (editor.getText()));

        // Shows the value as the parameter formats it, so the user sees what was accepted rather
        // than what was typed.
        editor.setText (parameter->getText (parameter->getValue(), typedTextLength), false);
        editor.grabKeyboardFocus();
        editor.selectAll();
    }

    void OrrelKnob::OrrelBubbleEditValueKnob::textEditorEscapeKeyPressed (juce::TextEditor&)
    {
        // The inherited timer callback fades the bubble out after this delay, unless a fadeIn()
        // stops the timer first.
        startTimer (escapeCloseMilliseconds);
    }

    void OrrelKnob::OrrelBubbleEditValueKnob::textEditorFocusLost (juce::TextEditor&)
    {
        // Restarts the timer if Escape already set it, so the later event decides the delay.
        startTimer (focusLossCloseMilliseconds);
    }
}
