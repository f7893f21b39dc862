#include "DriftwellPluginWindow.h"

#include <controls/ActionMessages.h>
#include <core/DriftwellAudioProcessor.h>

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

    constexpr int parameterNameLength = 50;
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
void DriftwellPluginWindow::actionListenerCallback (const juce::String& message)
{
    namespace messages = orrel::ActionMessages;

    if (message == messages::lockParameterAll || message == messages::unlockParameterAll)
    {
        const bool lock = message == messages::lockParameterAll;

        for (auto* knob : knobs)
            knob->setLocked (lock);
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
            names.add (knob->attachedParameter->getName (parameterNameLength));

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

        for (auto* control : { &rateKnob[c], &depthKnob[c], &phaseKnob[c], &stagesKnob[c], &feedbackKnob[c] })
            control->setVisible (visible);
    }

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

    // The value stays: the next tick copies the parameter in.
    knob.setFilmstrip (imageOf (mode.filmstrip), mode.filmstrip.frames);
    knob.setKnobBounds (layout::rateKnob.topLeft.x, layout::rateKnob.topLeft.y, layout::rateKnobLabelHeight);
    knob.setRange (0.0, 1.0, mode.interval);
    rateKnobSynced[(size_t) channel] = synced;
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

//==============================================================================
void DriftwellPluginWindow::timerCallback (int timerId)
{
    if (timerId != refreshTimer)
        return;

    // The face first, so the value below lands on the right steps.
    followSyncInRateKnobs();

    for (auto* knob : knobs)
        knob->updateFromParameter();

    setPage (processor.page.load (std::memory_order_relaxed));
}
