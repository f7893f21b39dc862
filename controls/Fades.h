#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** Hides a faded-in component, fading it out over the given time.

        On screen a proxy image carries the fade and the component hides at
        once. Off screen (a hidden editor, a minimised host window) it hides at
        once and ends as transparent as a new component: the library's fade-ins
        start only from alpha 0, so a component hidden with its alpha kept would
        never show again.

        A fade-in still running stops, so that the component ends hidden at
        alpha 0: one behind a proxy stops where it is, one on the component
        itself gives way to the fade-out (off screen it just stops). A fade-out
        already under way runs to its end. Which way a proxy fades is told by
        the hidden component's alpha (0 until a fade-in ends, the start value
        until a fade-out ends), so nothing else may set the alpha of a
        component hidden behind a proxy.

        A visible component that is still transparent is left alone, so a
        fade-in on the component that has not begun yet keeps running. Returns
        whether the component was hidden or is being hidden.
    */
    bool fadeOutAndHide (juce::ComponentAnimator& animator, juce::Component& component, int milliseconds);

    /** Shows a hidden component, fading it in to the given alpha over the
        given time. While its parent is on screen a proxy image carries the
        fade; otherwise it takes the alpha at once, as a proxy needs a display.
    */
    void fadeInAndShow (juce::ComponentAnimator& animator, juce::Component& component, float alpha, int milliseconds);
}
