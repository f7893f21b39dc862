/*
 * Draws the current slider value as one filmstrip frame and runs the gestures, value displays and
 * lock menu around it. Attaching fixes the range, value and frame size in that order, since each
 * step uses the one before, and displayMode has to be chosen earlier because it decides whether
 * the label is set up. Presses, drags and wheel turns change the slider value and then refresh the
 * label, popup or bubble of the current mode. Values coming from the parameter enter silently
 * through updateFromParameter, which isDragging holds back while a press lasts. Hiding goes
 * through timers that further use restarts.
 */
#include "OrrelKnob.h"

#include "ActionMessages.h"
#include "ContextMenu.h"
#include "ModifierReader.h"
#include "OrrelKnobPopups.h"
#include "ParameterName.h"

#include <cmath>

namespace orrel
{
    namespace
    {
        constexpr int labelRefreshTimer = 0;
        constexpr int labelRowHeight = 16;
        constexpr int labelGapUnderFrames = 6;
        // A length passed to the parameter's getText, not a cut made here, so the text shown may
        // be longer.
        constexpr int valueTextLength = 4;

        // How long the popups stay after the last use, in milliseconds.
        constexpr int afterReleaseOrExit = 500;
        constexpr int afterWheelOrDoubleClick = 600;
        constexpr int editBubbleAfterPress = 150;
        constexpr int editBubbleAfterPressWithValueBubble = 250;
        constexpr int editBubbleAfterWheel = 150;
        // These three are periods of the one repeating label timer, not stay times. Entering
        // refreshes the text every 200 ms, and leaving lets one more tick come after 450 ms, which
        // stops the timer if the pointer is still away.
        constexpr int labelRefreshAfterEnter = 200;
        constexpr int labelRefreshAfterExit = 450;
        constexpr int labelRefreshAfterEditing = 50;

        /** The distance between two of the parameter's normalised values; 0
            (continuous) for a parameter with fewer than two. */
        double stepOf (const juce::AudioProcessorParameter& parameter)
        {
            // Five steps give 1 / 4 = 0.25, so the values are 0, 0.25, 0.5, 0.75 and 1. A
            // parameter that keeps JUCE's very large default step count gets a tiny interval
            // instead of 0, which is why the wheel code also asks isDiscrete.
            const auto steps = parameter.getNumSteps();
            return steps > 1 ? 1.0 / ((double) steps - 1.0) : 0.0;
        }
    }

    OrrelKnob::OrrelKnob (const juce::String& knobComponentName)
        : juce::Slider (knobComponentName)
        , labelFont ("OrrelKnob", 14.0f, juce::Font::plain)
    {
        // Added as a child but left hidden; setLocked and visibilityChanged decide when it shows.
        addChildComponent (lockIcon);
        contextMenu.setLookAndFeel (&getLookAndFeel());
    }

    // The popup and bubbles were built with a reference to this knob, so they are deleted here,
    // while all its members still exist.
    OrrelKnob::~OrrelKnob()
    {
        contextMenu.setLookAndFeel (nullptr);
        valueLabel.setLookAndFeel (nullptr);

        // Deleting them takes them out of the bubble parent.
        valueBubble.reset();
        valuePopup.reset();
        editBubble.reset();
    }

    //==============================================================================
    void OrrelKnob::attachToParameter (juce::AudioProcessorParameter* parameter, const juce::Image& filmstripImage, int numFrames, int x, int y)
    {
        if (parameter != nullptr)
        {
            attachedParameter = parameter;
            setKnobName (parameterNameOf (*parameter));
        }

        // The knob draws its value text itself, in the label, popup or bubble, so the slider's own
        // text box is turned off.
        setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        // The slider drops the text box it was built with only in its own
        // look-and-feel reaction, which this knob otherwise leaves out.
        juce::Slider::lookAndFeelChanged();

        setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);

        if (parameter != nullptr)
        {
            // The range comes before the value because setValue clamps and snaps to it. With five
            // steps, a parameter value of 0.6 lands on 0.5, the nearest multiple of 0.25.
            setRange (0.0, 1.0, stepOf (*parameter));
            setValue (parameter->getValue(), juce::dontSendNotification);
            updateValueLabel();
            // resetToDefault reads this return value back, so it serves both the Alt press and the
            // double-click that this class handles itself.
            setDoubleClickReturnValue (true, parameter->getDefaultValue(), juce::ModifierKeys::altModifier);
            lockEnabled = true;
            editValueEnabled = true;
            randomLockEnabled = true;
            setTitle (parameterNameOf (*parameter));
        }
        else
        {
            setRange (0.0, 1.0, 0.001);
            setValue (0.5, juce::dontSendNotification);
            updateValueLabel();
            setDoubleClickReturnValue (true, 0.5, juce::ModifierKeys::altModifier);
        }

        // Has to come before setKnobBounds, which sizes the knob from the frame size worked out
        // here.
        setFilmstrip (filmstripImage, numFrames);

        labelHeight = displayMode == labelDisplay ? 10.0f : 0.0f;
        setKnobBounds (x, y, (int) labelHeight);
    }

    // Hides the slider's function of the same name rather than overriding it. A range set through
    // a juce::Slider reference would leave rangeLength stale, and paint would then choose frames
    // by the old length.
    void OrrelKnob::setRange (double newMinimum, double newMaximum, double newInterval)
    {
        juce::Slider::setRange (newMinimum, newMaximum, newInterval);
        rangeLength = newMaximum - newMinimum;
    }

    void OrrelKnob::setFilmstrip (const juce::Image& image, int numFrames)
    {
        filmstrip = image;

        if (image.isValid() && numFrames > 0)
        {
            frameCount = numFrames;
            lastFrame = numFrames - 1;
            // Whole-pixel division: a strip 6400 pixels high with 100 frames gives 64 per frame.
            // Rows left over at the bottom are not drawn.
            frameHeight = image.getHeight() / numFrames;
            frameWidth = image.getWidth();
        }
        else
        {
            // A frame count of 0 is what makes paint return early; the frame size keeps its
            // earlier value.
            frameCount = 0;
            lastFrame = 0;
        }

        if (displayMode != labelDisplay)
        {
            valueLabel.setVisible (false);
        }
        else
        {
            addAndMakeVisible (valueLabel);
            valueLabel.setFont (labelFont);
            valueLabel.setJustificationType (juce::Justification::centred);
            // In label mode this replaces the value text with the knob's name, which stays until
            // the next updateValueLabel, for instance the first timer tick after the pointer
            // enters.
            valueLabel.setText (knobName, juce::dontSendNotification);
            // Editable by a double-click only; leaving the editor keeps the text.
            valueLabel.setEditable (false, true, false);
            // Removing first keeps a single registration however often the filmstrip is set.
            valueLabel.removeListener (this);
            valueLabel.addListener (this);
            // The knob's mouse handlers therefore also run for events on the label, with
            // eventComponent naming the label; mouseDoubleClick relies on that to tell the two
            // apart.
            valueLabel.addMouseListener (this, true);
        }

        repaint();
    }

    void OrrelKnob::setKnobBounds (int x, int y, int newLabelHeight)
    {
        if (displayMode == labelDisplay)
        {
            labelHeight = (float) newLabelHeight;
            // With a frame height of 64 and a label height of 10 this gives 74 + 16 = 90. The
            // label starts at 64 + 6 = 70 and ends at 86, inside the knob.
            setBounds (x, y, frameWidth / imageScale, (int) ((labelHeight + (float) frameHeight) / (float) imageScale + (float) labelRowHeight));
            placeLabelUnderFrames();
        }
        else
        {
            setBounds (x,
                       y,
                       (int) std::lround ((double) frameWidth / imageScale),
                       (int) std::lround ((double) frameHeight / imageScale));
        }
    }

    void OrrelKnob::setKnobName (const juce::String& name)
    {
        knobName = name;
    }

    void OrrelKnob::updateValueLabel()
    {
        valueLabel.setText (currentValueText(), juce::dontSendNotification);
    }

    // The slider value is not touched during a press, so values coming back from the parameter
    // cannot pull the knob away from the pointer.
    void OrrelKnob::updateFromParameter()
    {
        if (attachedParameter == nullptr || isDragging)
            return;

        const auto parameterValue = attachedParameter->getValue();
        // Without the conversion the slider snaps to the nearest step. With five steps, 0.7 shows
        // as 0.75, while a parameter that rounds down would play 0.5; valueForParameter lets the
        // owner return 0.5 here.
        const auto knobValue = valueForParameter != nullptr ? valueForParameter (parameterValue) : (double) parameterValue;

        if (getValue() != knobValue)
        {
            setValue (knobValue, juce::dontSendNotification);
            updateValueLabel();
        }
    }

    // Each flag changes only where its feature is enabled, and either feature is enough for
    // randomLocked. The icon needs lockEnabled itself, so a knob with only the random lock never
    // shows it.
    void OrrelKnob::setLocked (bool shouldBeLocked)
    {
        if (lockEnabled)
            locked = shouldBeLocked;

        if (lockEnabled || randomLockEnabled)
            randomLocked = shouldBeLocked;

        lockIcon.setVisible (lockEnabled && shouldBeLocked);
    }

    juce::PopupMenu& OrrelKnob::rebuildContextMenu()
    {
        // The menu object is reused, so old entries must go first or each opening would add them
        // again.
        contextMenu.clear();

        if (editValueEnabled)
        {
            contextMenu.addItem (editValueMenuId, "Edit Value");

            if (lockEnabled)
                contextMenu.addSeparator();
        }

        if (lockEnabled)
        {
            addLockSubMenu (contextMenu, *this, locked, LockMenuIds::knobAndButton);
        }

        return contextMenu;
    }

    void OrrelKnob::handleMenuResult (int menuId)
    {
        // Id 8 lies outside the lock entries 1 to 4, so one test separates the two groups.
        if (menuId == editValueMenuId)
            editValue();
        else
            applyLockChoice (*this, menuId, LockMenuIds::knobAndButton);
    }

    void OrrelKnob::editValue()
    {
        if (attachedParameter == nullptr)
            return;

        const auto text = attachedParameter->getText (attachedParameter->getValue(), typedTextLength);

        if (editBubble == nullptr)
        {
            // Made on first use and kept for later edits. It joins bubbleParent whatever
            // addBubblesToParent says, unlike the popup and the value bubble.
            editBubble = std::make_unique<OrrelBubbleEditValueKnob> (*this, bubbleOpacity);

            if (bubbleParent != nullptr)
                bubbleParent->addChildComponent (*editBubble);
        }
        else
        {
            // A fade-out still running would leave the bubble's alpha up until
            // it ends, and the fade-in below would then do nothing.
            editBubble->finishFade();
        }

        // Placed before the fade-in, which holds the bounds it starts with.
        editBubble->setPositionAndText (text);

        if (bubbleOpacity >= editBubble->getAlpha())
            editBubble->fadeIn();

        editBubble->selectAllAndFocus();
    }

    // Overrides the slider's text conversion, so text the slider asks for and text shown by the
    // label, popup and bubble come from the same place.
    juce::String OrrelKnob::getTextFromValue (double value)
    {
        if (attachedParameter == nullptr)
            return "na";

        // Shown whole: parameters may make longer texts than asked for.
        return attachedParameter->getText ((float) value, valueTextLength);
    }

    //==============================================================================
    void OrrelKnob::mouseEnter (const juce::MouseEvent&)
    {
        if (displayMode == labelDisplay)
            startTimer (labelRefreshTimer, labelRefreshAfterEnter);

        sendActionMessage (ActionMessages::knobName);
    }

    void OrrelKnob::mouseExit (const juce::MouseEvent&)
    {
        // While the label is being edited the timer is left alone; editorHidden starts it again
        // afterwards.
        if (displayMode == labelDisplay && ! valueLabel.isBeingEdited())
            startTimer (labelRefreshTimer, labelRefreshAfterExit);

        hidePopupsLater();
    }

    // Alt is tested first, then Shift, then the right button, and each returns before pressDrags
    // is set, so only a plain press starts a slider drag. A Shift press with editing disabled
    // falls through and drags normally. isDragging is set for every kind of press and lasts until
    // mouseUp.
    void OrrelKnob::mouseDown (const juce::MouseEvent& e)
    {
        isDragging = true;
        pressDrags = false;

        const auto modifiers = ModifierReader::readAsMeant (leftHandedMouse);

        if (modifiers.isAltDown())
        {
            resetToDefault();
            return;
        }

        if (modifiers.isShiftDown() && editValueEnabled)
        {
            editValue();
            return;
        }

        if (modifiers.isRightButtonDown())
        {
            if (editValueEnabled || lockEnabled || randomLockEnabled)
            {
                rebuildContextMenu();
                ContextMenu::show<OrrelKnob, &OrrelKnob::handleMenuResult> (contextMenu,
                                                                            *this,
                                                                            ContextMenu::optionsFor (*this).withStandardItemHeight (ContextMenu::itemHeight));
            }

            // A right press ends here even when there is no menu to show, so it never starts a
            // drag.
            return;
        }

        holdEditBubbleFor (editBubbleAfterPress);

        // A popup that already exists is left as it is; the first drag step brings its text up to
        // date.
        if (displayMode == popupDisplay && valuePopup == nullptr)
            showValuePopup (false);

        if (displayMode == bubbleDisplay)
        {
            // Replaces the 150 ms just started with 250 ms.
            holdEditBubbleFor (editBubbleAfterPressWithValueBubble);
            showValueBubble();
        }

        // Set only now, when the slider is about to record the start of this drag.
        pressDrags = true;
        juce::Slider::mouseDown (e);
    }

    void OrrelKnob::mouseDrag (const juce::MouseEvent& e)
    {
        isDragging = true;
        const auto modifiers = ModifierReader::read();

        // After a reset, an edit request or a menu the slider still holds the
        // drag of an earlier press, which would move the value without a gesture.
        if (pressDrags)
            juce::Slider::mouseDrag (e);

        if (displayMode == labelDisplay)
            updateValueLabel();

        if (displayMode == popupDisplay)
            showValuePopup (false);

        // Holding Shift while dragging keeps the value bubble from being shown or refreshed.
        if (displayMode == bubbleDisplay && ! modifiers.isShiftDown())
        {
            holdEditBubbleFor (editBubbleAfterPress);
            showValueBubble();
        }

        // Typing and dragging at once would fight over the value.
        if (editValueEnabled && editBubble != nullptr)
            editBubble->fadeOut();
    }

    void OrrelKnob::mouseUp (const juce::MouseEvent& e)
    {
        // Cleared before the slider handles the release, so a listener told that the drag has
        // ended can already call updateFromParameter.
        isDragging = false;
        hidePopupsLater();
        juce::Slider::mouseUp (e);
    }

    void OrrelKnob::mouseDoubleClick (const juce::MouseEvent& e)
    {
        // A double-click on the value label edits the label instead.
        if (e.eventComponent == this)
            resetToDefault();

        if (displayMode == bubbleDisplay && valueBubble != nullptr)
        {
            showValueBubble();
            // JUCE reports a double-click after the release, so this replaces the shorter time
            // mouseUp has just started.
            valueBubble->startTimer (afterWheelOrDoubleClick);
        }
    }

    void OrrelKnob::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
    {
        if (displayMode == labelDisplay)
            updateValueLabel();

        // Discrete parameters move one whole step per wheel event, whatever the size of the turn;
        // the slider's proportional wheel handling serves the rest.
        if (const auto step = attachedParameter != nullptr && attachedParameter->isDiscrete() ? stepOf (*attachedParameter) : 0.0; step > 0.0)
        {
            auto delta = wheel.deltaY > 0.0f ? step : -step;

            if (wheel.isReversed)
                delta = -delta;

            // The wheel wraps around at either end.
            auto newValue = std::round ((getValue() + delta) / step) * step;

            if (newValue > getMaximum())
                newValue = getMinimum();
            else if (newValue < getMinimum())
                newValue = getMaximum();

            setValue (newValue, juce::sendNotificationSync);
            updateValueLabel();
        }
        else
        {
            juce::Slider::mouseWheelMove (e, wheel);
        }

        // Passing true restarts the hide timer of an existing popup, since a wheel turn has no
        // release to do it.
        if (displayMode == popupDisplay)
            showValuePopup (true);

        if (displayMode == bubbleDisplay)
        {
            holdEditBubbleFor (editBubbleAfterWheel);

            const auto existed = valueBubble != nullptr;
            showValueBubble();

            // A bubble made by the wheel stays until the pointer leaves.
            if (existed)
                valueBubble->startTimer (afterWheelOrDoubleClick);
        }
    }

    void OrrelKnob::visibilityChanged()
    {
        lockIcon.showWhileVisibleAndLocked (*this, locked);
    }

    void OrrelKnob::lookAndFeelChanged()
    {
        // The slider's own reaction would build a text box, which the knob has none of.
        contextMenu.setLookAndFeel (&getLookAndFeel());
    }

    void OrrelKnob::paint (juce::Graphics& g)
    {
        if (frameCount == 0)
            return;

        const juce::Rectangle<int> destination (0, 0, frameWidth / imageScale, frameHeight / imageScale);

        if (! g.clipRegionIntersects (destination))
            return;

        // A zero-length range would divide by zero, so it shows the first frame.
        const auto position = rangeLength > 0.0 ? (getValue() - getMinimum()) / rangeLength : 0.0;
        // The cast rounds down, so the last frame appears only at the maximum. With 128 frames,
        // 0.5 gives 63.5 and so frame 63; at 64 pixels per frame its source starts at row 4032.
        const auto frame = juce::jlimit (0, lastFrame, (int) (position * lastFrame));

        g.drawImage (filmstrip,
                     destination.getX(),
                     destination.getY(),
                     destination.getWidth(),
                     destination.getHeight(),
                     0,
                     frame * frameHeight,
                     frameWidth,
                     frameHeight);
    }

    //==============================================================================
    void OrrelKnob::labelTextChanged (juce::Label* label)
    {
        // The parameter parses the typed text; with none attached, any text sets 0.
        const auto value = attachedParameter != nullptr ? (double) attachedParameter->getValueForText (label->getText()) : 0.0;

        // Asynchronously, so the owner sees an ordinary value change.
        setValue (value, juce::sendNotification);
        // The slider holds the new value at once, only its listeners hear later, so the typed text
        // can be replaced with the parameter's own wording here.
        updateValueLabel();
    }

    void OrrelKnob::editorShown (juce::Label*, juce::TextEditor&)
    {
        // Moves the label's left edge to 35 pixels left of the knob's middle for the time of the
        // edit: a knob 80 wide puts it at 5. editorHidden moves it back.
        valueLabel.setBounds (getWidth() / 2 - 35, (frameHeight + labelGapUnderFrames) / imageScale, getWidth(), labelRowHeight);
    }

    void OrrelKnob::editorHidden (juce::Label*, juce::TextEditor&)
    {
        placeLabelUnderFrames();
        // The short period brings the value text back quickly if the pointer is still there;
        // otherwise the first tick stops the timer.
        startTimer (labelRefreshTimer, labelRefreshAfterEditing);
    }

    void OrrelKnob::timerCallback (int timerId)
    {
        if (timerId != labelRefreshTimer)
            return;

        // Refreshes the value text while the pointer is on the knob or its label.
        if (valueLabel.isBeingEdited() || (! isMouseOverOrDragging() && ! valueLabel.isMouseOver (false)))
            stopTimer (labelRefreshTimer);
        else
            updateValueLabel();
    }

    //==============================================================================
    juce::String OrrelKnob::currentValueText()
    {
        return getTextFromValue (getValue());
    }

    void OrrelKnob::resetToDefault()
    {
        const auto target = getDoubleClickReturnValue();

        // A default outside the range is ignored rather than clamped, so the reset either reaches
        // the exact value or does nothing.
        if (! isEnabled() || ! isDoubleClickReturnEnabled() || target < getMinimum() || target > getMaximum())
            return;

        // Wraps the change in a drag start and a drag end, so listeners see one complete gesture.
        // The synchronous notification matters: an asynchronous one would arrive after the drag
        // had ended.
        const ScopedDragNotification drag (*this);
        setValue (target, juce::sendNotificationSync);
    }

    void OrrelKnob::placeLabelUnderFrames()
    {
        valueLabel.setBounds (0, (frameHeight + labelGapUnderFrames) / imageScale, getWidth(), labelRowHeight);
    }

    void OrrelKnob::addToBubbleParent (juce::Component& popup)
    {
        // The parent does not own the popup; the knob's unique_ptr does. It is added hidden, and
        // showing it is left to the caller's next step.
        if (bubbleParent != nullptr && addBubblesToParent)
            bubbleParent->addChildComponent (popup);
    }

    void OrrelKnob::showValuePopup (bool restartTimer)
    {
        if (valuePopup == nullptr)
        {
            valuePopup = std::make_unique<PopupDisplayComponent> (*this, bubbleOpacity);
            valuePopup->setAllowedPlacement (popupPlacements);
            addToBubbleParent (*valuePopup);
        }
        else if (restartTimer)
        {
            valuePopup->startTimer (afterReleaseOrExit);
        }

        // Runs for new and existing popups alike, so every call also refreshes the text and
        // position.
        valuePopup->setVisible (true);
        valuePopup->updatePosition (currentValueText());
    }

    void OrrelKnob::showValueBubble()
    {
        if (valueBubble == nullptr)
        {
            valueBubble = std::make_unique<OrrelBubbleKnob> (*this, bubbleOpacity);
            addToBubbleParent (*valueBubble);
        }

        // A new bubble is transparent, so it fades in too.
        valueBubble->setValueText (currentValueText());

        // A bubble already at full opacity only gets its new text; one that is fading or was faded
        // out is brought back.
        if (bubbleOpacity > valueBubble->getAlpha())
            valueBubble->fadeIn();
    }

    void OrrelKnob::hidePopupsLater()
    {
        // Only the display of the current mode is timed, and a popup or bubble not yet made is
        // skipped.
        if (displayMode == popupDisplay && valuePopup != nullptr)
            valuePopup->startTimer (afterReleaseOrExit);

        if (displayMode == bubbleDisplay && valueBubble != nullptr)
            valueBubble->startTimer (afterReleaseOrExit);
    }

    // Restarts the typed-value bubble's timer with the given time; without a bubble, or with
    // editing disabled, it does nothing.
    void OrrelKnob::holdEditBubbleFor (int milliseconds)
    {
        if (editValueEnabled && editBubble != nullptr)
            editBubble->startTimer (milliseconds);
    }

    // Leaves a null pointer, which mouseDown and showValuePopup take as the sign to build a new
    // popup.
    void OrrelKnob::deleteValuePopup()
    {
        valuePopup.reset();
    }
}
