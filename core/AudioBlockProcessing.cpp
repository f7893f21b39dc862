#include "DriftwellAudioProcessor.h"

#include "TempoDivision.h"

#include <core/dsp/SoftClip.h>

#include <cmath>

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;

    /** Below a beat a minute no host plays: a quarter note would last more
        samples than the transport logic can count. */
    constexpr double minimumTempo = 1.0;

    /** A host's number as the transport logic may use it: a position must be
        finite, a tempo also at least minimumTempo; anything else counts as not
        given. */
    bool isUsablePosition (const juce::Optional<double>& value) noexcept { return value.hasValue() && std::isfinite (*value); }
    bool isUsableTempo (const juce::Optional<double>& value) noexcept { return isUsablePosition (value) && *value >= minimumTempo; }

    /** The host's position in the form the transport logic keeps; fields the host
        leaves unset, or sets to what no transport can be at, take JUCE's
        defaults. */
    juce::AudioPlayHead::CurrentPositionInfo toPositionInfo (const juce::AudioPlayHead::PositionInfo& position)
    {
        juce::AudioPlayHead::CurrentPositionInfo info;

        if (const auto bpm = position.getBpm(); isUsableTempo (bpm))
            info.bpm = *bpm;

        if (const auto signature = position.getTimeSignature())
        {
            info.timeSigNumerator = signature->numerator;
            info.timeSigDenominator = signature->denominator;
        }

        if (const auto samples = position.getTimeInSamples())
            info.timeInSamples = *samples;

        if (const auto seconds = position.getTimeInSeconds(); isUsablePosition (seconds))
            info.timeInSeconds = *seconds;

        if (const auto ppq = position.getPpqPosition(); isUsablePosition (ppq))
            info.ppqPosition = *ppq;

        if (const auto barStart = position.getPpqPositionOfLastBarStart(); isUsablePosition (barStart))
            info.ppqPositionOfLastBarStart = *barStart;

        if (const auto loop = position.getLoopPoints(); loop && std::isfinite (loop->ppqStart) && std::isfinite (loop->ppqEnd))
        {
            info.ppqLoopStart = loop->ppqStart;
            info.ppqLoopEnd = loop->ppqEnd;
        }

        info.isPlaying = position.getIsPlaying();
        info.isRecording = position.getIsRecording();
        info.isLooping = position.getIsLooping();
        return info;
    }
}

void DriftwellAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const int numSamples = buffer.getNumSamples();
    const int ins = getTotalNumInputChannels();
    const int outs = getTotalNumOutputChannels();

    for (int channel = juce::jmin (ins, 2); channel < outs; ++channel)
        buffer.clear (channel, 0, numSamples);

    updateTransport (numSamples);
    routeAudio (buffer, numSamples, ins, outs);
}

bool DriftwellAudioProcessor::isSideSynced (int side) const noexcept
{
    return syncParam[side]->getValue() > 0.5f;
}

void DriftwellAudioProcessor::resetSyncedSides() noexcept
{
    for (int side = 0; side < 2; ++side)
        if (isSideSynced (side))
            forEachTarget (side, [] (PhaserEngine& engine, int channel) { engine.resetLfoPhase (channel); });
}

void DriftwellAudioProcessor::updateTransport (int numSamples)
{
    if (auto* host = getPlayHead())
        if (const auto position = host->getPosition())
            transportInfo = toPositionInfo (*position);

    const auto bpm = (float) transportInfo.bpm;

    for (int side = 0; side < 2; ++side)
    {
        if (! isSideSynced (side))
            continue;

        const float multiplier = TempoDivision::getMultiplier (rateValue[side].load (relaxed));
        forEachTarget (side, [&] (PhaserEngine& engine, int channel) { engine.setTempoSync (channel, bpm, multiplier); });
    }

    if (transport.advance (transportInfo, numSamples, sampleRate))
        resetSyncedSides();
}

void DriftwellAudioProcessor::routeAudio (juce::AudioBuffer<float>& buffer, int numSamples, int ins, int outs) noexcept
{
    const bool stereo = ins == 2 && outs == 2;
    const bool mono = ins == 1 && (outs == 1 || outs == 2);

    if (! stereo && ! mono)
        return;

    // The work buffers hold blockSize samples; longer host blocks go in slices.
    for (int start = 0; start < numSamples; start += blockSize)
    {
        const int length = juce::jmin (blockSize, numSamples - start);

        if (stereo)
        {
            juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), 2, start, length);
            processStereo (slice, length);
            continue;
        }

        workBuffer.copyFrom (0, 0, buffer, 0, start, length);
        workBuffer.copyFrom (1, 0, buffer, 0, start, length);
        processStereo (workBuffer, length);

        for (int channel = 0; channel < outs; ++channel)
            buffer.copyFrom (channel, start, workBuffer, channel, 0, length);
    }
}

void DriftwellAudioProcessor::processStereo (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    if (bypassed.load (relaxed))
        return;

    for (int channel = 0; channel < 2; ++channel)
        dryBuffer.copyFrom (channel, 0, buffer, channel, 0, numSamples);

    (page.load (relaxed) == linkedPage ? linkedEngine : dualEngine).process (buffer, numSamples);

    auto wet = wetGain.startBlock();
    auto dry = dryGain.startBlock();
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);
    const auto* dryLeft = dryBuffer.getReadPointer (0);
    const auto* dryRight = dryBuffer.getReadPointer (1);

    for (int i = 0; i < numSamples; ++i)
    {
        const float wetGainNow = wet.getNextValue();
        const float dryGainNow = dry.getNextValue();
        left[i] = dryGainNow * dryLeft[i] + wetGainNow * left[i];
        right[i] = dryGainNow * dryRight[i] + wetGainNow * right[i];
    }

    wetGain.endBlock (wet);
    dryGain.endBlock (dry);

    if (limiterEnabled.load (relaxed))
        for (int i = 0; i < numSamples; ++i)
        {
            left[i] = softClip (left[i]);
            right[i] = softClip (right[i]);
        }
}
