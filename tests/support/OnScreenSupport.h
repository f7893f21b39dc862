#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testing_support
{
    /** True when the process has a display, which menus and on-screen windows
        need; their tests are named OnScreen..., run under xvfb-run and are
        skipped elsewhere. The test main readies the display for windows
        (xdisplay::prepareForWindows) before the framework first opens it. */
    bool hasDisplay();

    /** Puts a component on the desktop as a real window, shown, for the life of
        this object. */
    class ScopedDesktopWindow
    {
    public:
        explicit ScopedDesktopWindow (juce::Component& component, int styleFlags = 0);
        ~ScopedDesktopWindow();

    private:
        juce::Component& component;

        JUCE_DECLARE_NON_COPYABLE (ScopedDesktopWindow)
    };
}
