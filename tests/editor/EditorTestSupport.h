#pragma once

#include <ScopedDataRoot.h>
#include <TestSupport.h>
#include <core/DriftwellAudioProcessor.h>
#include <editor/DriftwellAudioProcessorEditor.h>
#include <editor/DriftwellPluginWindow.h>

#include <memory>

namespace testing_support
{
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

        ScopedDataRoot dataRoot;
        std::unique_ptr<DriftwellAudioProcessor> processor;
        std::unique_ptr<DriftwellAudioProcessorEditor> editor;
    };
}
