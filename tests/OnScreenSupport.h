#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testing_support
{
    /** Readies the X display, when there is one, for real windows.

        The framework looks up the window-manager atoms (WM_PROTOCOLS,
        _NET_WM_STATE and the like) without creating them; on a bare virtual X
        server, where no window manager has created them, putting a window on the
        desktop aborts with BadAtom. This creates them as a window manager would,
        over a connection held open for the life of the process, so the server
        keeps them.

        The framework reads the atoms once, when it first opens the display, so
        this has to run before that: the test main calls it before anything else.
        Later calls do nothing. Returns true when a display exists.
    */
    bool prepareDisplayForWindows();

    /** True when the process has a display, which menus and on-screen windows
        need; their tests are named OnScreen..., run under xvfb-run and are
        skipped elsewhere. */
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
