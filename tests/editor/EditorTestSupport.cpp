/*
 * Makes a processor and its editor for a test, takes them down again, and reads and writes the
 * window scale in the product settings. The processor is made at the first open and kept through
 * close, so a later open puts a new editor on the same state.
 */
#include "EditorTestSupport.h"

#include <core/settings/ProductIdentity.h>

#include <gtest/gtest.h>

namespace testing_support
{
    juce::File writePreset (DriftwellAudioProcessor& processor, const juce::String& relativePath)
    {
        const auto file = ProductIdentity().getPresetsFolder().getChildFile (relativePath);
        EXPECT_EQ (processor.savePresetFile (file), juce::String()) << relativePath;
        return file;
    }

    EditorFixture::EditorFixture()
    {
        switchNotificationsOff();
    }

    EditorFixture::~EditorFixture()
    {
        close();
        processor.reset();
    }

    void EditorFixture::open()
    {
        if (processor == nullptr)
            processor = makeProcessor();

        editor.reset (dynamic_cast<DriftwellAudioProcessorEditor*> (processor->createEditorIfNeeded()));
    }

    void EditorFixture::close()
    {
        // The processor has to hear of this while the editor still exists, so it comes before the
        // reset. With no editor open, nothing happens.
        if (editor != nullptr)
            processor->editorBeingDeleted (editor.get());

        editor.reset();
    }

    double EditorFixture::storedScale()
    {
        ProductIdentity settings;
        settings.loadProductSettings();
        return settings.getProductDouble ("WindowSize", -1.0);
    }

    void EditorFixture::storeScale (double scale)
    {
        ProductIdentity settings;
        settings.setProductDouble ("WindowSize", scale);
        settings.saveProductSettings();
    }
}
