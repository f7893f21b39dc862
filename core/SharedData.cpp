/*
 * Decodes the background once and hands the same record to all holders.
 */
#include "SharedData.h"

#include <Driftwell2Resources.h>

SharedData::SharedData()
    : background (juce::ImageFileFormat::loadFrom (DriftwellResources::background_png,
                                                   (size_t) DriftwellResources::background_pngSize))
{
}

std::shared_ptr<SharedData> SharedData::getInstance()
{
    static juce::SpinLock lock;
    static std::weak_ptr<SharedData> instance;

    // Held through the decoding, so two first callers cannot each create a record. The weak
    // pointer alone does not keep the record alive.
    const juce::SpinLock::ScopedLockType scopedLock (lock);

    if (auto existing = instance.lock())
        return existing;

    auto created = std::make_shared<SharedData>();
    instance = created;
    return created;
}
