#include "DriftwellPluginWindow.h"

#include <controls/ActionMessages.h>
#include <controls/ParameterName.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/TempoDivision.h>

// How the window keeps its controls and the processor in step: knob drags
// reach the host inside change gestures, lock messages rewrite the list of
// locked parameters, and the refresh tick copies the processor's values back.

namespace
{
    /** The parameter a knob is bound to, or null for anything else. */
    juce::AudioProcessorParameter* parameterOf (juce::Slider* slider)
    {
        auto* knob = dynamic_cast<orrel::OrrelKnob*> (slider);
        return knob != nullptr ? knob->attachedParameter : nullptr;
    }

    /** Where a synced Rate knob stands for a Rate value: on the division that
        the engine plays, which the value chooses by truncation, rather than on
        the nearest of the knob's steps. Written as the knob's own snapping
        writes a step, so the value it holds compares equal. */
    double tempoDivisionStepOf (float rateValue)
    {
        return juce::jmax (0, TempoDivision::getIndex (rateValue)) * layout::tempoSyncedRate.interval;
    }
}

//==============================================================================
void DriftwellPluginWindow::sliderDragStarted (juce::Slider* slider)
{
    if (auto* parameter = parameterOf (slider))
        if (openGestures[parameter]++ == 0)
            parameter->beginChangeGesture();
}

void DriftwellPluginWindow::sliderValueChanged (juce::Slider* slider)
{
    // The knob's range is the parameter's normalised range, so the value
    // passes unchanged.
    if (auto* parameter = parameterOf (slider))
        parameter->setValueNotifyingHost ((float) slider->getValue());
}

void DriftwellPluginWindow::sliderDragEnded (juce::Slider* slider)
{
    auto* parameter = parameterOf (slider);

    if (parameter == nullptr)
        return;

    // An end without a start it belongs to is not passed on.
    const auto open = openGestures.find (parameter);

    if (open == openGestures.end())
        return;

    if (--open->second == 0)
    {
        openGestures.erase (open);
        parameter->endChangeGesture();
    }
}

void DriftwellPluginWindow::endOpenGestures()
{
    for (auto& open : openGestures)
        open.first->endChangeGesture();

    openGestures.clear();
}

//==============================================================================
void DriftwellPluginWindow::buttonClicked (juce::Button* button)
{
    const auto toggleValue = [button] { return button->getToggleState() ? 1.0f : 0.0f; };

    for (int channel = 0; channel < 2; ++channel)
    {
        if (button == &invertButton[(size_t) channel])
        {
            processor.invertParam[channel]->setValueNotifyingHost (toggleValue());
            return;
        }

        if (button == &syncButton[(size_t) channel])
        {
            processor.syncParam[channel]->setValueNotifyingHost (toggleValue());
            updateRateKnobMode (channel);
            return;
        }
    }

    for (int page = 0; page < (int) pageButtons.size(); ++page)
    {
        if (button == &pageButtons[(size_t) page])
        {
            pageButtonPressed (page);
            return;
        }
    }

    if (button == &bypassButton)
        processor.bypassParam->setValueNotifyingHost (toggleValue());

    // The top bar's buttons run their own click actions.
}

void DriftwellPluginWindow::pageButtonPressed (int page)
{
    // Every press restarts the LFOs the page shows, also on the page already
    // shown; the linked page restarts both.
    pageButtons[(size_t) page].setToggleState (true, juce::dontSendNotification);
    setPage (page);

    if (page != 1)
        processor.linkedEngine.resetLfoPhase (0);

    if (page != 0)
        processor.linkedEngine.resetLfoPhase (1);
}

void DriftwellPluginWindow::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &presetBox)
        presetChosen();

    for (int channel = 0; channel < 2; ++channel)
    {
        const auto& box = waveformBoxes[(size_t) channel];

        if (source == &box)
        {
            const auto& values = box.getItemValues();
            const auto index = box.getSelectedIndex();
            processor.waveformParam[channel]->setValueNotifyingHost (juce::isPositiveAndBelow (index, values.size()) ? values[index] : 0.0f);
        }
    }
}

void DriftwellPluginWindow::presetChosen()
{
    const auto path = presetBox.getCurrentPresetName();
    processor.loadPresetFile (juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File());

    // The controls show the loaded values at once, and the page, which the
    // preset may have changed, applies again even when it is the same.
    for (auto* knob : knobs)
        knob->updateFromParameter();

    for (auto* toggle : toggleButtons)
        toggle->syncToParameter();

    currentPage = -1;
    setPage (processor.page.load (std::memory_order_relaxed));
}

//==============================================================================
void DriftwellPluginWindow::actionListenerCallback (const juce::String& message)
{
    namespace messages = orrel::ActionMessages;

    if (message == messages::lockParameterAll || message == messages::unlockParameterAll)
    {
        const bool lock = message == messages::lockParameterAll;

        for (auto* knob : knobs)
            knob->setLocked (lock);

        // A button without an enabled lock stays locked: Bypass always is.
        for (auto* toggle : toggleButtons)
            toggle->setLocked (lock);
    }
    else if (message != messages::lockParameterUpdate)
    {
        return;
    }

    rebuildLockedParameterList();
}

void DriftwellPluginWindow::rebuildLockedParameterList()
{
    // Built here and handed over whole, so a preset load never sees half a list.
    juce::StringArray names;

    for (auto* knob : knobs)
        if (knob->attachedParameter != nullptr && knob->locked)
            names.add (orrel::parameterNameOf (*knob->attachedParameter));

    for (auto* toggle : toggleButtons)
        if (toggle->attachedParameter != nullptr && toggle->locked)
            names.add (orrel::parameterNameOf (*toggle->attachedParameter));

    processor.lockedParameterNames.set (names);
}

//==============================================================================
void DriftwellPluginWindow::setPage (int page)
{
    if (page == currentPage || ! juce::isPositiveAndBelow (page, (int) layout::pages.size()))
        return;

    currentPage = page;
    processor.page.store (page, std::memory_order_relaxed);

    const auto& shown = layout::pages[(size_t) page];

    for (int channel = 0; channel < 2; ++channel)
    {
        const bool visible = channel == 0 ? shown.showsLeft : shown.showsRight;
        const auto c = (size_t) channel;

        for (auto* control : std::initializer_list<juce::Component*> { &rateKnob[c], &depthKnob[c], &phaseKnob[c], &stagesKnob[c], &feedbackKnob[c], &waveformBoxes[c], &invertButton[c], &syncButton[c] })
            control->setVisible (visible);
    }

    for (int i = 0; i < (int) pageButtons.size(); ++i)
        pageButtons[(size_t) i].setToggleState (i == page, juce::dontSendNotification);

    updateRateKnobMode (shown.rateKnobs);
}

bool DriftwellPluginWindow::isSynced (int channel) const
{
    return processor.syncParam[channel]->getValue() > 0.5f;
}

void DriftwellPluginWindow::updateRateKnobMode (int which)
{
    switch (which)
    {
        case 0:
            applyRateMode (0, isSynced (0));

            if (! rateKnobSynced[0])
                processor.syncParam[0]->setValueNotifyingHost (0.0f);

            break;

        case 1:
            applyRateMode (1, isSynced (1));
            break;

        case 2:
        {
            // On the linked page the left parameters drive both channels.
            const bool synced = isSynced (0);
            applyRateMode (0, synced);
            applyRateMode (1, synced);
            break;
        }

        default:
            break;
    }
}

void DriftwellPluginWindow::applyRateMode (int channel, bool synced)
{
    const auto& mode = synced ? layout::tempoSyncedRate : layout::freeRunningRate;
    auto& knob = rateKnob[(size_t) channel];

    knob.setFilmstrip (imageOf (mode.filmstrip), mode.filmstrip.frames);
    knob.setKnobBounds (layout::rateKnob.topLeft.x, layout::rateKnob.topLeft.y, layout::rateKnobLabelHeight);
    knob.setRange (0.0, 1.0, mode.interval);
    rateKnobSynced[(size_t) channel] = synced;

    if (synced)
        knob.valueForParameter = tempoDivisionStepOf;
    else
        knob.valueForParameter = nullptr;

    // The new range has moved the value to its nearest step: the knob takes
    // the parameter's value again, so that it never shows another division
    // than the one that plays.
    knob.updateFromParameter();
}

void DriftwellPluginWindow::followSyncInRateKnobs()
{
    if (currentPage < 0)
        return;

    for (int channel = 0; channel < 2; ++channel)
    {
        const int governing = channel == 1 && currentPage != DriftwellAudioProcessor::linkedPage ? 1 : 0;
        const bool synced = isSynced (governing);

        if (synced != rateKnobSynced[(size_t) channel])
            applyRateMode (channel, synced);
    }
}

void DriftwellPluginWindow::refreshPreview (int channel)
{
    auto& box = waveformBoxes[(size_t) channel];
    const auto shape = processor.lfoShapeCode[channel].load (std::memory_order_relaxed);
    const auto phase = processor.phaseParam[channel]->getValue();

    if (shape != box.shape)
    {
        box.shape = shape;
        box.rebuildPoints();
        box.repaint();
    }

    if (phase != box.phase)
    {
        box.phase = phase;
        box.rebuildPoints();
        box.repaint();
    }
}

//==============================================================================
void DriftwellPluginWindow::timerCallback (int timerId)
{
    if (timerId != refreshTimer)
        return;

    // The face first, so the value below lands on the right steps.
    followSyncInRateKnobs();

    for (auto* knob : knobs)
        knob->updateFromParameter();

    for (auto* toggle : toggleButtons)
        toggle->syncToParameter();

    for (int channel = 0; channel < 2; ++channel)
    {
        // Not forced: a choice just made in the box's menu holds until its
        // parameter has it.
        waveformBoxes[(size_t) channel].setSelectedIndex (processor.waveformIndex[channel].load (std::memory_order_relaxed), false, false);
        refreshPreview (channel);
    }

    setPage (processor.page.load (std::memory_order_relaxed));
    notificationsButton.setToggleState (notificationWindow.isVisible(), juce::dontSendNotification);
}
