#pragma once

#include "FloatParameter.h"
#include "OrrelProcessor.h"
#include "SharedData.h"
#include "TransportSync.h"

#include <core/dsp/ParameterRamp.h>
#include <core/dsp/PhaserEngine.h>
#include <core/settings/ProductIdentity.h>

#include <atomic>
#include <memory>

namespace orrel
{
    class OrrelLookAndFeel;
    class PluginNotifications;
}

/** The stereo phaser that a host creates for each instance of the effect. It owns
    the 19 parameters, the two phaser engines (linked, where the left settings
    drive both channels, and dual), the output ramps, the transport state for
    tempo sync, the settings store, the look-and-feel and the notification
    service.

    The public members are the ones that the editor window reads and writes by
    name: the parameters, the engines (whose LFOs a page change restarts), the
    page, the shape and waveform the display and selectors show, the limiter
    switch, the settings, the look-and-feel, the notification service and the
    shared artwork (the lock lists, the preset path and the window options are
    the base's). What only the audio path owns (the output ramps, the transport
    state, the rates that tempo sync reads) is private; the parameters, which
    push their values into it, are friends.

    One class, several files, by what the members do:
    - DriftwellAudioProcessor.cpp: construction, the parameters, preparation,
      the window scale and the editor;
    - AudioBlockProcessing.cpp: the audio path (processBlock, the transport and
      tempo sync, the routing of mono and stereo, the dry/wet mix and the limiter);
    - state/StateDocument.cpp: the state document, the host state, preset files,
      "/Init.vlp" and the clipboard.
*/
class DriftwellAudioProcessor : public OrrelProcessor
{
public:
    DriftwellAudioProcessor();
    ~DriftwellAudioProcessor() override;

    void prepareToPlay (double newSampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    /** Processes channels 0 and 1 of a two-channel buffer in place: the engine of
        the current page, the dry/wet mix and the limiter. */
    void processStereo (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    juce::AudioProcessorParameter* getBypassParameter() const override { return bypassParam; }

    /** The state document: every parameter's value, the version, the limiter
        switch, the current preset and the page. Built under the callback lock. */
    std::unique_ptr<juce::XmlElement> createStateXml() const;

    /** Puts a state document back, with processing suspended and the callback lock
        held. Preset mode leaves "Bypass" and every locked parameter alone. A null
        or foreign document changes nothing. */
    void applyStateXml (const juce::XmlElement* xml, bool presetMode);

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Makes the file the current preset and applies it in preset mode when it is
        recognised as a preset. */
    void loadPresetFile (const juce::File& file);

    /** Empty on success, else the text that tells the user the preset was not saved. */
    juce::String savePresetFile (const juce::File& file);

    /** Gives every parameter its starting value and pushes it into the engines: the
        values of "/Init.vlp" in the presets folder, which then become the
        parameters' defaults, or the built-in defaults. */
    void loadInitPreset();

    void copyStateToClipboard();
    void pasteStateFromClipboard();

    /** Stores the window scale, limited to 0.5..2, in the product settings,
        unless the file already gives that scale. */
    bool saveWindowSize();

    static constexpr int linkedPage = 2;

    /** Calls fn (engine, channel) for each engine channel that one side's
        settings drive: the left side (0) both channels of the linked engine
        and channel 0 of the dual engine, the right side (1) channel 1 of the
        dual engine. Invert Phase alone deviates from it (FloatParameter). */
    template <typename Function>
    void forEachTarget (int side, Function&& fn)
    {
        if (side == 0)
        {
            fn (linkedEngine, PhaserEngine::bothChannels);
            fn (dualEngine, 0);
        }
        else
        {
            fn (dualEngine, 1);
        }
    }

    /** What the audio path holds, for reading while it does not run. */
    const ParameterRamp& getDryGain() const noexcept { return dryGain; }
    const ParameterRamp& getWetGain() const noexcept { return wetGain; }
    const juce::AudioPlayHead::CurrentPositionInfo& getTransportInfo() const noexcept { return transportInfo; }
    const TransportSync& getTransport() const noexcept { return transport; }

    FloatParameter* rateParam[2] {};
    FloatParameter* depthParam[2] {};
    FloatParameter* phaseParam[2] {};
    FloatParameter* stagesParam[2] {};
    FloatParameter* feedbackParam[2] {};
    FloatParameter* waveformParam[2] {};
    FloatParameter* invertParam[2] {};
    FloatParameter* syncParam[2] {};
    FloatParameter* dryParam = nullptr;
    FloatParameter* wetParam = nullptr;
    FloatParameter* bypassParam = nullptr;
    std::atomic<int> page { linkedPage };
    std::atomic<int> lfoShapeCode[2] { { 0 }, { 0 } };
    std::atomic<int> waveformIndex[2] { { 0 }, { 0 } };
    std::atomic<bool> limiterEnabled { false };
    PhaserEngine linkedEngine;
    PhaserEngine dualEngine;
    std::unique_ptr<orrel::PluginNotifications> notifications;
    std::unique_ptr<orrel::OrrelLookAndFeel> lookAndFeel;
    std::shared_ptr<SharedData> sharedData;
    ProductIdentity settings;

private:
    friend class FloatParameter;

    void createParameters();
    /** Prepares the engines, the output ramps and the work buffers for a rate
        and block size already checked. */
    void prepareAudio (double newSampleRate, int maximumBlockSize);
    bool isStateDocument (const juce::XmlElement* xml) const;
    void updateTransport (int numSamples);
    void resetSyncedSides() noexcept;
    bool isSideSynced (int side) const noexcept;
    void routeAudio (juce::AudioBuffer<float>& buffer, int numSamples, int ins, int outs) noexcept;

    ParameterRamp dryGain, wetGain;
    juce::AudioPlayHead::CurrentPositionInfo transportInfo;
    TransportSync transport;
    std::atomic<float> rateValue[2] { { 1.0f }, { 1.0f } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DriftwellAudioProcessor)
};
