#include "DriftwellPluginWindow.h"

#include "DriftwellAudioProcessorEditor.h"
#include "WindowLayout.h"

#include <core/DriftwellAudioProcessor.h>

#include <Driftwell2Resources.h>

namespace
{
    /** A picture of resources/images by its file stem; empty when it is missing
        or does not decode, and an empty picture draws nothing. */
    juce::Image loadImage (const juce::String& stem)
    {
        int size = 0;
        const auto* data = DriftwellResources::getNamedResource ((stem + "_png").toRawUTF8(), size);
        return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
    }
}

DriftwellPluginWindow::DriftwellPluginWindow (DriftwellAudioProcessor& p, DriftwellAudioProcessorEditor& e)
    : processor (p)
    , editor (e)
{
    setSize (layout::width, layout::height);
    setOpaque (true);

    loadImages();
    setupControls();

    setLookAndFeel (processor.lookAndFeel.get());
}

DriftwellPluginWindow::~DriftwellPluginWindow()
{
    setLookAndFeel (nullptr);
}

void DriftwellPluginWindow::loadImages()
{
    // Every window decodes its own pictures, once.
    backgroundImage = loadImage ("background");
}

void DriftwellPluginWindow::setupControls()
{
    addAndMakeVisible (background);
    background.setImage (backgroundImage);
    background.setBounds (layout::window);
    background.setInterceptsMouseClicks (false, false);
}
