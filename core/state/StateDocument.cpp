#include "PresetRecognition.h"
#include "SafeXml.h"

#include <controls/ParameterName.h>
#include <core/Constants.h>
#include <core/DriftwellAudioProcessor.h>

#include <cmath>
#include <limits>

namespace
{
    juce::String stateTagOf (const ProductIdentity& settings)
    {
        return settings.productId + "_SETTINGS";
    }

    juce::String attributeNameOf (const juce::AudioProcessorParameter& parameter)
    {
        return orrel::parameterNameOf (parameter).removeCharacters (" ");
    }

    // The stored value as the parameter takes it: narrowed to float and limited
    // to 0..1; what is no finite float falls back to the default.
    float readParameterValue (const juce::XmlElement& xml, const juce::String& attribute, float defaultValue)
    {
        const auto stored = xml.getDoubleAttribute (attribute, (double) defaultValue);

        if (! std::isfinite (stored) || std::abs (stored) > (double) std::numeric_limits<float>::max())
            return defaultValue;

        return juce::jlimit (0.0f, 1.0f, (float) stored);
    }

    // Null for a file that is not recognised as a preset or cannot be parsed.
    std::unique_ptr<juce::XmlElement> readPresetFile (const juce::File& file)
    {
        if (! PresetRecognition::fileHasMarker (file, driftwell::presetLoadMarker))
            return {};

        return SafeXml::parseFile (file);
    }
}

bool DriftwellAudioProcessor::isStateDocument (const juce::XmlElement* xml) const
{
    return xml != nullptr && xml->getTagName().equalsIgnoreCase (stateTagOf (settings));
}

std::unique_ptr<juce::XmlElement> DriftwellAudioProcessor::createStateXml() const
{
    const juce::ScopedLock lock (getCallbackLock());

    auto xml = std::make_unique<juce::XmlElement> (stateTagOf (settings));

    for (const auto* parameter : getParameters())
        if (parameter != nullptr)
            xml->setAttribute (attributeNameOf (*parameter), (double) parameter->getValue());

    xml->setAttribute ("Version", driftwell::versionText);
    xml->setAttribute ("Limiter", limiterEnabled.load() ? 1 : 0);
    xml->setAttribute ("Preset", currentPresetPath.get());
    xml->setAttribute ("Page", page.load());
    return xml;
}

void DriftwellAudioProcessor::applyStateXml (const juce::XmlElement* xml, bool presetMode)
{
    suspendProcessing (true);

    if (isStateDocument (xml))
    {
        const auto lockedNames = presetMode ? lockedParameterNames.get() : juce::StringArray();
        const juce::ScopedLock lock (getCallbackLock());

        for (auto* parameter : getParameters())
        {
            if (parameter == nullptr)
                continue;

            const auto name = orrel::parameterNameOf (*parameter);
            const auto attribute = name.removeCharacters (" ");

            if (presetMode && (attribute == "Bypass" || lockedNames.contains (name)))
                continue;

            const auto value = readParameterValue (*xml, attribute, parameter->getDefaultValue());

            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (value);
            parameter->endChangeGesture();
        }

        // The Sync parameters come after the rates, so each rate's setter runs
        // again now that its side's sync switch has its new value.
        rateParam[0]->setValue (rateParam[0]->getValue());
        rateParam[1]->setValue (rateParam[1]->getValue());
        linkedEngine.resetLfoPhase (0);
        linkedEngine.resetLfoPhase (1);

        page.store (juce::jlimit (0, 2, xml->getIntAttribute ("Page", 0)));
    }

    suspendProcessing (false);
}

void DriftwellAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    const auto xml = createStateXml();
    xml->setAttribute ("Preset", currentPresetPath.get());
    xml->setAttribute ("ParameterLock", lockedParameterText.get());
    copyXmlToBinary (*xml, destination);
}

void DriftwellAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = SafeXml::parseHostState (data, sizeInBytes);

    if (xml == nullptr)
        return;

    const auto lockText = xml->getStringAttribute ("ParameterLock");
    juce::StringArray lockNames;
    lockNames.addTokens (lockText, "|", "");

    currentPresetPath.set (xml->getStringAttribute ("Preset"));
    lockedParameterNames.set (lockNames);
    lockedParameterText.set (lockText);

    applyStateXml (xml.get(), false);
}

void DriftwellAudioProcessor::loadPresetFile (const juce::File& file)
{
    currentPresetPath.set (file.getFullPathName());

    if (const auto xml = readPresetFile (file))
        applyStateXml (xml.get(), true);
}

juce::String DriftwellAudioProcessor::savePresetFile (const juce::File& file)
{
    const auto xml = createStateXml();
    const bool existedBefore = file.exists();

    // Makes the missing parent folders; a failure shows in the write below.
    file.create();

    // The check reads the file back, so a write that failed over an earlier
    // preset is not taken for a success.
    if (xml->writeTo (file) && PresetRecognition::fileHasMarker (file, driftwell::presetSavedMarker))
        return {};

    // The earlier preset stays as it was; a file that this save made goes again.
    if (! existedBefore)
        file.deleteFile();

    return driftwell::presetSaveErrorText;
}

void DriftwellAudioProcessor::loadInitPreset()
{
    suspendProcessing (true);

    const juce::File file (settings.getPresetsFolder().getFullPathName() + "/Init.vlp");
    bool applied = false;

    if (file.existsAsFile())
    {
        currentPresetPath.set (file.getFullPathName());
        const auto xml = readPresetFile (file);

        if (isStateDocument (xml.get()))
        {
            applyStateXml (xml.get(), true);
            applied = true;
        }
    }

    if (applied)
    {
        for (auto* parameter : getParameters())
            if (auto* floatParameter = dynamic_cast<FloatParameter*> (parameter))
                floatParameter->setDefaultValue (floatParameter->getValue());
    }
    else
    {
        // No usable Init preset: the engines still need every built-in default.
        for (auto* parameter : getParameters())
            parameter->setValueNotifyingHost (parameter->getDefaultValue());
    }

    suspendProcessing (false);
}

void DriftwellAudioProcessor::copyStateToClipboard()
{
    juce::SystemClipboard::copyTextToClipboard (createStateXml()->toString());
}

void DriftwellAudioProcessor::pasteStateFromClipboard()
{
    const auto xml = SafeXml::parseText (juce::SystemClipboard::getTextFromClipboard());
    applyStateXml (xml.get(), false);
}
