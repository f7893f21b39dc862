#include "DriftwellAudioProcessor.h"

#include "Constants.h"
#include "ProductLook.h"

#include <core/settings/GlobalSettings.h>
#include <editor/DriftwellAudioProcessorEditor.h>
#include <notifications/PluginNotifications.h>

#include <cmath>

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;

    constexpr const char* windowSizeKey = "WindowSize";

    double limitedScale (double scale) { return juce::jlimit (0.5, 2.0, scale); }

    /** The scale that the product settings hold: 1 when none is stored. */
    double storedScale (ProductIdentity& settings) { return limitedScale (settings.getProductDouble (windowSizeKey, 1.0)); }

    struct ParameterRow
    {
        const char* name;
        float defaultValue;
    };

    // One side's eight parameters; the names take " L" or " R".
    constexpr ParameterRow sideParameters[FloatParameter::parametersPerSide] {
        { "Rate", 0.25f },
        { "Depth", 0.5f },
        { "Phase", 0.0f },
        { "Stages", 0.5f },
        { "Feedback", 0.5f },
        { "Waveform", 0.0f },
        { "Invert Phase", 0.0f },
        { "Sync", 0.0f },
    };

    constexpr ParameterRow mixParameters[] {
        { "Dry", (float) unityGainValue },
        { "Wet", (float) unityGainValue },
        { "Bypass", 0.0f },
    };
}

DriftwellAudioProcessor::DriftwellAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput (driftwell::inputBusName, juce::AudioChannelSet::stereo(), true)
                                .withOutput (driftwell::outputBusName, juce::AudioChannelSet::stereo(), true))
    , notifications (std::make_unique<orrel::PluginNotifications> (driftwell::notificationIdentifier))
    , sharedData (SharedData::getInstance())
{
    setBypass (false);

    settings.loadGlobalSettings();
    leftHandedMouse.store (globalSettings::isLeftHandedMouse (settings), relaxed);
    accelerateGui.store (globalSettings::isGuiAccelerated (settings), relaxed);

    settings.loadProductSettings();
    windowScale.store (storedScale (settings), relaxed);

    lookAndFeel = std::make_unique<orrel::OrrelLookAndFeel> (driftwell::lookAndFeelProduct());

    createParameters();
    loadInitPreset();

    // Odd hosts process without prepareToPlay, or after one whose rate was
    // refused: everything the audio path runs starts prepared at the default
    // rate and block size.
    prepareAudio (sampleRate, blockSize);

    notifications->checkForNotifications();
}

// The members go in reverse order: the settings, the shared background, the
// look-and-feel, the notification service (which waits for its thread), then
// the engines.
DriftwellAudioProcessor::~DriftwellAudioProcessor() = default;

void DriftwellAudioProcessor::createParameters()
{
    int index = 0;

    auto add = [this, &index] (const ParameterRow& row, const juce::String& name) -> FloatParameter* {
        auto* parameter = new FloatParameter (row.defaultValue, name, index++, this);
        addParameter (parameter);
        return parameter;
    };

    for (int side = 0; side < 2; ++side)
    {
        const juce::String suffix = side == 0 ? " L" : " R";
        FloatParameter** members[] { rateParam, depthParam, phaseParam, stagesParam, feedbackParam, waveformParam, invertParam, syncParam };

        for (int i = 0; i < FloatParameter::parametersPerSide; ++i)
            members[i][side] = add (sideParameters[i], sideParameters[i].name + suffix);
    }

    dryParam = add (mixParameters[0], mixParameters[0].name);
    wetParam = add (mixParameters[1], mixParameters[1].name);
    bypassParam = add (mixParameters[2], mixParameters[2].name);
}

void DriftwellAudioProcessor::prepareToPlay (double newSampleRate, int maximumBlockSize)
{
    // Ramp lengths are whole numbers of samples made from the rate, and the
    // LFOs step by a fraction of it: a rate that is not finite, below 1 Hz or
    // above 10 MHz would overflow those conversions. Such a rate is refused and
    // the last good preparation (the default one before any) stays, with the
    // work buffers sized for the block. A block size below 1 gives the default.
    const bool validRate = std::isfinite (newSampleRate) && newSampleRate >= minimumSampleRate && newSampleRate <= maximumSampleRate;
    const int newBlockSize = maximumBlockSize > 0 ? maximumBlockSize : defaultBlockSize;

    if (validRate)
    {
        prepareAudio (newSampleRate, newBlockSize);
        return;
    }

    blockSize = newBlockSize;
    workBuffer.setSize (2, blockSize, false, false, true);
    dryBuffer.setSize (2, blockSize, false, false, true);
}

void DriftwellAudioProcessor::prepareAudio (double newSampleRate, int maximumBlockSize)
{
    sampleRate = newSampleRate;
    blockSize = maximumBlockSize;
    workBuffer.setSize (2, blockSize, false, false, true);
    dryBuffer.setSize (2, blockSize, false, false, true);

    linkedEngine.prepare (sampleRate);
    dualEngine.prepare (sampleRate);

    const int rampLength = (int) std::floor (sampleRate * 0.01);
    dryGain.reset (rampLength);
    wetGain.reset (rampLength);

    for (auto* rate : rateParam)
        rate->applyRateAgain();

    wetParam->setValue (wetParam->getValue());
    dryParam->setValue (dryParam->getValue());
}

bool DriftwellAudioProcessor::saveWindowSize()
{
    // Start from what is on disk, so that another instance's writes survive.
    settings.loadProductSettings();
    const auto scale = limitedScale (windowScale.load (relaxed));

    // A scale that the file already gives is not written again: opening the
    // editor, or choosing the size it has, leaves the file as it is.
    if (storedScale (settings) == scale)
        return true;

    settings.setProductDouble (windowSizeKey, scale);
    return settings.saveProductSettings();
}

juce::AudioProcessorEditor* DriftwellAudioProcessor::createEditor()
{
    return new DriftwellAudioProcessorEditor (*this);
}
