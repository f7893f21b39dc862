/*
 * Records the creating thread if it is the message thread, and answers the host's questions about
 * name and bus layout.
 */
#include "OrrelProcessor.h"

#include "Constants.h"

OrrelProcessor::OrrelProcessor()
    : currentPresetPath (driftwell::defaultPresetName)
    , messageThreadId (juce::MessageManager::existsAndIsCurrentThread() ? juce::Thread::getCurrentThreadId() : nullptr)
{
}

bool OrrelProcessor::isMessageThread() const noexcept
{
    // A null id means the processor was created elsewhere; the answer is then false on every
    // thread.
    return messageThreadId != nullptr && juce::Thread::getCurrentThreadId() == messageThreadId;
}

void OrrelProcessor::setBypass (bool shouldBeBypassed)
{
    bypassed.store (shouldBeBypassed, std::memory_order_relaxed);
}

const juce::String OrrelProcessor::getName() const
{
    return driftwell::productName;
}

bool OrrelProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const int ins = layouts.getMainInputChannels();
    const int outs = layouts.getMainOutputChannels();

    // Mono may widen to stereo, but stereo is never folded down to mono.
    if (ins == 1)
        return outs == 1 || outs == 2;

    return ins == 2 && outs == 2;
}
