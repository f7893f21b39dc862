#include "DriftwellAudioProcessorEditor.h"

#include "DriftwellPluginWindow.h"
#include "WindowLayout.h"
#include "WindowPalette.h"

#include <controls/OrrelLookAndFeel.h>
#include <core/DriftwellAudioProcessor.h>

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;
}

DriftwellAudioProcessorEditor::DriftwellAudioProcessorEditor (DriftwellAudioProcessor& p)
    : juce::AudioProcessorEditor (p)
    , processor (p)
{
    setLookAndFeel (processor.lookAndFeel.get());

    // Each of these re-creates the corner resizer; the limits live on the
    // default constrainer, which a constrainer of our own would drop.
    setResizable (true, true);
    setResizeLimits (layout::minEditorWidth, layout::minEditorHeight, layout::maxEditorWidth, layout::maxEditorHeight);
    getConstrainer()->setFixedAspectRatio (layout::aspectRatio);

    const auto size = layout::editorSizeAt (processor.windowScale.load (relaxed));
    setSize (size.x, size.y);
    setOpaque (true);

    window = std::make_unique<DriftwellPluginWindow> (processor, *this);
    addAndMakeVisible (*window);
    resized();

    // After the last call that re-creates the corner, or its double-click
    // would reach a resizer that is gone.
    if (resizableCorner != nullptr)
        resizableCorner->addMouseListener (this, true);

    window->addMouseListener (this, true);
}

DriftwellAudioProcessorEditor::~DriftwellAudioProcessorEditor()
{
    setLookAndFeel (nullptr);

    // A save still pending is dropped with the editor.
    stopTimer();
    window.reset();
}

void DriftwellAudioProcessorEditor::mouseDown (const juce::MouseEvent& e)
{
    if (resizableCorner == nullptr || e.eventComponent != resizableCorner.get() || e.getNumberOfClicks() < 2)
        return;

    processor.windowScale.store (1.0, relaxed);
    processor.saveWindowSize();
    startTimer (resetDelayMs);
}

void DriftwellAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (palette::windowTop);
}

void DriftwellAudioProcessorEditor::resized()
{
    if (window == nullptr)
        return;

    // The height never enters the scale: the constrainer keeps it in step.
    const auto scale = juce::jlimit (layout::minScale, layout::maxScale, getWidth() / (double) layout::width);
    processor.windowScale.store (scale, relaxed);

    window->setTransform (juce::AffineTransform::scale ((float) scale));
    window->setTopLeftPosition (0, 0);

    // A pending save or reset is not restarted, so a drag saves once, 1.5 s
    // after it began.
    if (! isTimerRunning())
        startTimer (saveDelayMs);
}

void DriftwellAudioProcessorEditor::timerCallback()
{
    if (getTimerInterval() == resetDelayMs)
    {
        processor.windowScale.store (1.0, relaxed);
        const auto size = layout::editorSizeAt (1.0);
        setBounds (getX(), getY(), size.x, size.y);
        resized();
        repaint();

        if (window != nullptr)
            window->repaint();
    }

    processor.saveWindowSize();
    stopTimer();
}
