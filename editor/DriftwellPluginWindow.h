#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class DriftwellAudioProcessor;
class DriftwellAudioProcessorEditor;

/** The whole visible plug-in: one 700 x 340 component that holds every
    control at a fixed place. The editor shows it scaled, so nothing here is
    ever laid out again; the background picture paints the whole surface.
    Message thread only.
*/
class DriftwellPluginWindow : public juce::Component
{
public:
    DriftwellPluginWindow (DriftwellAudioProcessor&, DriftwellAudioProcessorEditor&);
    ~DriftwellPluginWindow() override;

    void paint (juce::Graphics&) override {}
    void resized() override {}

private:
    void loadImages();
    void setupControls();

    juce::Image backgroundImage;
    juce::ImageComponent background;

    DriftwellAudioProcessor& processor;
    DriftwellAudioProcessorEditor& editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DriftwellPluginWindow)
};
