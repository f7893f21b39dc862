#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class DriftwellAudioProcessor;
class DriftwellPluginWindow;

/** The editor the host opens. It holds the one plug-in window, which is laid
    out in fixed pixels on its 700 x 340 surface, and shows it at the scale of
    the editor's width (0.5 to 2) through a transform.

    The host or the corner resizer may size it between 350 x 170 and 1400 x 680,
    always at the window's aspect ratio. The processor's windowScale follows
    every resize and is written to the product settings 1.5 s after a resize
    that found no save pending; a double-click on the corner goes back to
    scale 1. Message thread only.
*/
class DriftwellAudioProcessorEditor : public juce::AudioProcessorEditor
    , public juce::Timer
{
public:
    explicit DriftwellAudioProcessorEditor (DriftwellAudioProcessor&);
    ~DriftwellAudioProcessorEditor() override;

    /** Only a double-click on the corner resizer acts: scale 1, at once in the
        settings and 100 ms later on screen. */
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    /** Takes the scale from the width, transforms the window and starts the
        save when none is pending. */
    void resized() override;

    /** The timer's period tells its two jobs apart: the save after a resize,
        or the reset to scale 1 after a corner double-click, then the save. */
    void timerCallback() override;

    DriftwellPluginWindow* getWindow() const noexcept { return window.get(); }
    juce::ResizableCornerComponent* getCornerResizer() const noexcept { return resizableCorner.get(); }

    static constexpr int saveDelayMs = 1500;
    static constexpr int resetDelayMs = 100;

private:
    std::unique_ptr<DriftwellPluginWindow> window;
    DriftwellAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DriftwellAudioProcessorEditor)
};
