/*
 * Resets every parameter to its default and notifies the host, with processing suspended until the
 * last one is set.
 */
#include "DriftwellAudioProcessor.h"

void DriftwellAudioProcessor::loadInitPreset()
{
    suspendProcessing (true);

    for (auto* parameter : getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());

    suspendProcessing (false);
}

void DriftwellAudioProcessor::getStateInformation (juce::MemoryBlock&)
{
}

void DriftwellAudioProcessor::setStateInformation (const void*, int)
{
}
