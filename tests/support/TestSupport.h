#pragma once

#include <core/DriftwellAudioProcessor.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace testing_support
{
    /** A play head whose position the test sets before each block. */
    struct FakePlayHead : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return position; }

        void set (double ppq, bool playing, double bpm = 120.0, bool looping = false, double loopStart = 0.0)
        {
            PositionInfo info;
            info.setPpqPosition (ppq);
            info.setIsPlaying (playing);
            info.setBpm (bpm);
            info.setIsLooping (looping);
            info.setLoopPoints (LoopPoints { loopStart, loopStart + 4.0 });
            position = info;
        }

        juce::Optional<PositionInfo> position;
    };

    /** A prepared stereo processor at the given rate and block size. */
    std::unique_ptr<DriftwellAudioProcessor> makeProcessor (double sampleRate = 44100.0, int blockSize = 512);

    /** Sets a parameter the way the window and the state loader do. */
    void setParameter (juce::AudioProcessorParameter& parameter, float value);

    /** Runs the message loop for a while, so timers and async updates fire. */
    void pumpMessages (int milliseconds);
}
