#pragma once

#include "GuardedValue.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

/** The in-house processor base shared by every product: the bypass switch, the
    bus-layout rule, the fixed answers to the host, and the members that the
    editor window reads and writes by name (public). Numeric members that cross
    threads are atomics; the strings are guarded and never touched by the audio
    thread. What the audio path owns (the prepared rate and its work buffers)
    is for the product class alone.
*/
class OrrelProcessor : public virtual juce::AudioProcessor
{
public:
    OrrelProcessor();

    virtual void setBypass (bool shouldBeBypassed);

    /** True on the thread that created the processor when that was the message
        thread. Lock-free, unlike asking the MessageManager, so the audio thread
        may ask too. */
    bool isMessageThread() const noexcept;

    const juce::String getName() const override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    static constexpr double defaultSampleRate = 44100.0;
    static constexpr double minimumSampleRate = 1.0;
    static constexpr double maximumSampleRate = 1.0e7;
    static constexpr int defaultBlockSize = 256;

    /** What the last preparation gave the audio path, for reading while it
        does not run. */
    double getPreparedSampleRate() const noexcept { return sampleRate; }
    int getPreparedBlockSize() const noexcept { return blockSize; }
    const juce::AudioBuffer<float>& getWorkBuffer() const noexcept { return workBuffer; }
    const juce::AudioBuffer<float>& getDryBuffer() const noexcept { return dryBuffer; }

    std::atomic<bool> bypassed { false };
    GuardedValue<juce::String> currentPresetPath;
    std::atomic<double> windowScale { 1.0 };
    GuardedValue<juce::StringArray> lockedParameterNames;
    GuardedValue<juce::String> lockedParameterText;
    int guiTimerPeriodMs = 55;
    std::atomic<bool> leftHandedMouse { false };
    std::atomic<bool> accelerateGui { false };

protected:
    double sampleRate = defaultSampleRate;
    int blockSize = defaultBlockSize;
    juce::AudioBuffer<float> workBuffer;
    juce::AudioBuffer<float> dryBuffer;

private:
    const juce::Thread::ThreadID messageThreadId;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelProcessor)
};
