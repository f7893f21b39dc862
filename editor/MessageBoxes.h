#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The window's message boxes: asynchronous, never blocking the host.

    On Linux the platform's boxes are the framework's own windows, which would
    take the framework's default look without a component to follow; these are
    drawn by the look-and-feel given instead. Elsewhere they are the system's.
    A box holds a weak reference to its look-and-feel, so one that outlives it
    falls back to the default look. Message thread only.
*/
namespace messageBoxes
{
    /** A message with one OK button. */
    void showMessage (juce::LookAndFeel& lookAndFeel, juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message);

    /** A question with the framework's "OK" and "Cancel"; onClose hears true for
        OK, false for Cancel or a box closed otherwise. */
    void showOkCancel (juce::LookAndFeel& lookAndFeel,
                       juce::MessageBoxIconType icon,
                       const juce::String& title,
                       const juce::String& message,
                       std::function<void (bool ok)> onClose);
}
