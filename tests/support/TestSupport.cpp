/*
 * Builds a prepared processor, sets parameters with host notification and runs the message loop
 * for a given time.
 */
#include "TestSupport.h"

namespace juce
{
    // JUCE's own message dispatch, as its modal loops use it.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace testing_support
{
    std::unique_ptr<DriftwellAudioProcessor> makeProcessor (double sampleRate, int blockSize)
    {
        auto processor = std::make_unique<DriftwellAudioProcessor>();
        // Stores the rate and block size in the base class first, so getSampleRate() and
        // getBlockSize() already answer with them inside prepareToPlay.
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);
        return processor;
    }

    void setParameter (juce::AudioProcessorParameter& parameter, float value)
    {
        parameter.setValueNotifyingHost (value);
    }

    void pumpMessages (int milliseconds)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

        // Passing true makes the dispatcher return at once when nothing is pending; the short
        // sleep then keeps the wait from spinning.
        while (juce::Time::getMillisecondCounter() < end)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }
}
