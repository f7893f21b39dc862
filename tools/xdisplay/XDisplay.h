#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Xlib's display connection, which the header leaves opaque.
struct _XDisplay;

/** The few direct X11 calls that the tests and the test host need besides the
    framework's own: readying a bare X server for windows, reading a window's
    pixels as the server shows them, and moving the pointer as another program
    would. Xlib only, no JUCE.
*/
namespace xdisplay
{
    /** Readies the X display, when there is one, for real windows.

        The framework looks up the window-manager atoms (WM_PROTOCOLS,
        _NET_WM_STATE and the like) without creating them; on a bare virtual X
        server, where no window manager has created them, putting a window on the
        desktop aborts with BadAtom. This creates them as a window manager would,
        over a connection held open for the life of the process, so the server
        keeps them.

        The framework reads the atoms once, when it first opens the display, so
        this has to run before that: call it first thing in main. Later calls do
        nothing. Returns true when a display exists.
    */
    bool prepareForWindows();

    /** A window's pixels, row by row from the top, each 0xffRRGGBB. */
    struct Capture
    {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
    };

    /** Reads what the server shows of a window, the windows of other clients
        embedded in it included (a plug-in's editor is such a window inside its
        host's), so the picture is what the user sees. The window must be mapped
        and lie wholly on the screen; otherwise this fails with the reason.
        Needs prepareForWindows to have found a display. */
    bool captureWindow (unsigned long window, Capture& capture, std::string& error);

    /** Moves the X pointer as another program on the same display would: over
        a connection of its own, through the XTest extension, so that every
        client sees real pointer motion (enter, leave and motion events). Use
        one from one thread at a time.
    */
    class PointerMover
    {
    public:
        PointerMover();
        ~PointerMover();

        /** False without a display, or on one without the XTest extension. */
        bool isAvailable() const noexcept { return display != nullptr; }

        /** Puts the pointer at a point of the screen, in pixels from its top
            left; returns once the server has moved it. */
        void moveTo (int x, int y);

        PointerMover (const PointerMover&) = delete;
        PointerMover& operator= (const PointerMover&) = delete;

    private:
        _XDisplay* display = nullptr;
    };
}
