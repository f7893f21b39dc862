#pragma once

#include <ScopedDataRoot.h>
#include <TestSupport.h>
#include <core/DriftwellAudioProcessor.h>
#include <editor/DriftwellAudioProcessorEditor.h>
#include <editor/DriftwellPluginWindow.h>

#include <algorithm>
#include <memory>

namespace testing_support
{
    /** What a host hears of a processor's parameters: "begin 3", "value 3",
        "end 3", by parameter index, in order. */
    struct HostRecorder : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { events.add ("value " + juce::String (index)); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { events.add ("begin " + juce::String (index)); }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { events.add ("end " + juce::String (index)); }

        /** How many events of this kind ("begin", "value", "end") one parameter had. */
        int count (const juce::String& kind, int index) const
        {
            const auto event = kind + " " + juce::String (index);
            return (int) std::count (events.begin(), events.end(), event);
        }

        juce::StringArray events;
    };

    /** Saves the processor's state as a preset at a path relative to the
        current data root's presets folder; a failed save fails the test. */
    juce::File writePreset (DriftwellAudioProcessor&, const juce::String& relativePath);

    /** A real processor and its editor in a data root of their own, with the
        notifications off. */
    struct EditorFixture
    {
        EditorFixture();
        ~EditorFixture();

        /** The processor and its editor, made as a host makes them. */
        void open();
        void close();

        DriftwellPluginWindow& window() const { return *editor->getWindow(); }

        /** The scale in the product settings file, -1 when none is stored. */
        static double storedScale();
        static void storeScale (double scale);

        /** The window's direct child that passes the test, in child order. */
        template <typename Type, typename Test>
        Type* findInWindow (Test&& test) const
        {
            for (auto* child : window().getChildren())
                if (auto* typed = dynamic_cast<Type*> (child); typed != nullptr && test (*typed))
                    return typed;

            return nullptr;
        }

        ScopedDataRoot dataRoot;
        std::unique_ptr<DriftwellAudioProcessor> processor;
        std::unique_ptr<DriftwellAudioProcessorEditor> editor;
    };
}
