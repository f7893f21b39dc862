// Feeds arbitrary bytes to every reader of outside state: the host-state block
// (as the host hands it over, and wrapped in a valid block header so that the
// XML text itself is explored), a preset file, the Init preset, the product
// settings file and the notification cache. After each input every parameter
// and its default must be a finite value in 0..1 (also as the host hears it),
// the page 0..2, the window scale finite, the cache must give at most one
// notice, and processing must not be left suspended.

#include <core/DriftwellAudioProcessor.h>
#include <core/settings/ProductIdentity.h>
#include <notifications/PluginNotifications.h>

#include <ScopedDataRoot.h>

#include <cmath>

namespace
{
    void check (bool condition)
    {
        if (! condition)
            __builtin_trap();
    }

    bool isNormalised (float v) { return std::isfinite (v) && v >= 0.0f && v <= 1.0f; }

    // Checks what the host hears: setValueNotifyingHost hands its listeners the
    // value as it was given, before the parameter limits it.
    struct HostListener : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override { check (isNormalised (value)); }
        void parameterGestureChanged (int, bool) override {}
    };

    struct Harness
    {
        Harness()
        {
            // The fuzzer must never reach the network.
            testing_support::switchNotificationsOff();

            processor = std::make_unique<DriftwellAudioProcessor>();

            for (auto* parameter : processor->getParameters())
                parameter->addListener (&host);

            initPreset = juce::File (settings.getPresetsFolder().getFullPathName() + "/Init.vlp");
            productSettings = juce::File (settings.getProductSettingsFile());
            notificationCache = juce::File (settings.getNotificationsFile());
        }

        const testing_support::ScopedDataRoot dataRoot;
        const juce::ScopedJuceInitialiser_GUI juce;
        ProductIdentity settings;
        HostListener host;
        std::unique_ptr<DriftwellAudioProcessor> processor;

        // Never started: it only reads its cache when asked to.
        orrel::PluginNotifications notifications { "driftwell2", {} };
        juce::File initPreset, productSettings, notificationCache;
    };

    void checkState (const DriftwellAudioProcessor& processor)
    {
        for (const auto* parameter : processor.getParameters())
            check (isNormalised (parameter->getValue()) && isNormalised (parameter->getDefaultValue()));

        const auto page = processor.page.load();
        check (page >= 0 && page <= 2);
        check (! processor.isSuspended());
    }

    juce::MemoryBlock wrapInBlockHeader (const uint8_t* data, size_t size)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        out.writeInt (0x21324356);
        out.writeInt ((int) size);
        out.write (data, size);
        return block;
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Harness harness;
    auto& processor = *harness.processor;

    processor.setStateInformation (data, (int) size);
    checkState (processor);

    const auto block = wrapInBlockHeader (data, size);
    processor.setStateInformation (block.getData(), (int) block.getSize());
    checkState (processor);

    harness.initPreset.replaceWithData (data, size);
    processor.loadPresetFile (harness.initPreset);
    checkState (processor);
    processor.loadInitPreset();
    checkState (processor);

    harness.productSettings.replaceWithData (data, size);
    ProductIdentity settings;
    check (std::isfinite (settings.getProductDouble ("WindowSize", 1.0)));

    harness.notificationCache.replaceWithData (data, size);
    harness.notifications.loadNotificationsFile();
    check (harness.notifications.getNumRecords() <= 1);

    return 0;
}
