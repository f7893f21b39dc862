#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orrel
{
    /** The one place where the library's controls learn which mouse buttons and
        modifier keys are held.

        A control's mouse handlers test the state as it is now, not the copy
        carried by the event. By default that is the framework's realtime query;
        tests, whose synthesised events that query never sees, replace it.
        Message thread only.
    */
    struct ModifierReader
    {
        using Source = std::function<juce::ModifierKeys()>;

        /** The buttons and keys held now. */
        static juce::ModifierKeys read();

        /** The buttons and keys held now as the user means them: swapped
            (swapForLeftHand) for a left-handed user. */
        static juce::ModifierKeys readAsMeant (bool leftHanded);

        /** Makes read() ask the given source; an empty one restores the
            framework's realtime query. */
        static void replace (Source newSource);

        /** The buttons of a press as a left-handed user means them: the right
            button becomes the left one, any other press becomes a right press
            (a middle press counts as a right one). Keys are kept. */
        static juce::ModifierKeys swapForLeftHand (juce::ModifierKeys modifiers);
    };
}
