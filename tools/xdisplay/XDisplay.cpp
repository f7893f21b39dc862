/*
 * Talks to the X server over two kinds of connection. One is opened on first use, kept for the
 * whole process and shared by prepareForWindows and captureWindow; opening it also creates the
 * window-manager atoms. Each PointerMover opens and closes its own. A capture checks that the
 * window is viewable and wholly on the screen, fetches its image, then converts each pixel to
 * 0xffRRGGBB using the image's colour masks.
 */
#include "XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace xdisplay
{
    namespace
    {
        // The atoms a window manager creates that the framework only looks up.
        // _NET_WORKAREA stays out: a window manager publishes the work area
        // with it, and the name alone would send the framework looking for
        // data that is not there.
        constexpr const char* windowManagerAtoms[] {
            "WM_PROTOCOLS",
            "WM_TAKE_FOCUS",
            "WM_DELETE_WINDOW",
            "WM_CHANGE_STATE",
            "WM_STATE",
            "_NET_WM_PING",
            "_NET_WM_WINDOW_TYPE",
            "_NET_WM_WINDOW_TYPE_NORMAL",
            "_NET_WM_WINDOW_TYPE_COMBO",
            "_NET_WM_WINDOW_TYPE_DIALOG",
            "_NET_WM_WINDOW_TYPE_UTILITY",
            "_NET_WM_WINDOW_TYPE_TOOLTIP",
            "_NET_WM_WINDOW_TYPE_POPUP_MENU",
            "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
            "_NET_WM_STATE",
            "_NET_WM_STATE_HIDDEN",
            "_NET_WM_STATE_FULLSCREEN",
            "_NET_WM_STATE_SKIP_TASKBAR",
            "_NET_WM_STATE_ABOVE",
            "_NET_WM_STATE_MODAL",
            "_NET_WM_ALLOWED_ACTIONS",
            "_NET_WM_ACTION_RESIZE",
            "_NET_WM_ACTION_FULLSCREEN",
            "_NET_WM_ACTION_MINIMIZE",
            "_NET_WM_ACTION_CLOSE",
            "_NET_WM_NAME",
            "_NET_WM_ICON",
            "_NET_FRAME_EXTENTS",
            "_MOTIF_WM_HINTS",
        };

        Display* openPreparedDisplay()
        {
            auto* display = XOpenDisplay (nullptr);

            if (display == nullptr)
                return nullptr;

            // False for only_if_exists makes the server create a name it lacks; one that exists
            // just yields its atom, so a running window manager is not disturbed.
            for (const auto* name : windowManagerAtoms)
                XInternAtom (display, name, False);

            XSync (display, False);
            return display;
        }

        Display* preparedDisplay()
        {
            // Never closed: the server drops the atoms once its last client goes.
            static Display* const display = openPreparedDisplay();
            return display;
        }

        /** How far a colour mask lies from bit 0, and how many bits it has. */
        struct Channel
        {
            // Shifts the mask down until its lowest set bit reaches bit 0. A mask of 0xf800 gives
            // shift 11 and maximum 31; an empty mask leaves both at 0.
            explicit Channel (unsigned long mask)
            {
                while (mask != 0 && (mask & 1) == 0)
                {
                    mask >>= 1;
                    ++shift;
                }

                maximum = mask;
            }

            // Scales the channel to 0..255 whatever its width: with maximum 31, a value of 16
            // becomes 16 * 255 / 31 = 131, and 31 becomes 255. An empty mask yields 0 instead of
            // dividing by zero.
            std::uint32_t eightBits (unsigned long pixel) const
            {
                return maximum == 0 ? 0 : (std::uint32_t) (((pixel >> shift) & maximum) * 255 / maximum);
            }

            int shift = 0;
            unsigned long maximum = 0;
        };
    }

    bool prepareForWindows()
    {
        return preparedDisplay() != nullptr;
    }

    // The capture is written only after every check has passed, so a failure sets the error and
    // leaves the capture as it was.
    bool captureWindow (unsigned long window, Capture& capture, std::string& error)
    {
        auto* display = preparedDisplay();

        if (display == nullptr)
        {
            error = "there is no X display";
            return false;
        }

        // Everything the framework and the plug-in asked of the server is drawn
        // before the pixels are read.
        XSync (display, False);

        XWindowAttributes attributes;

        // Viewable means that the window and all its ancestors are mapped. XGetImage on a window
        // that is not raises an X error, which Xlib's default handler answers by ending the
        // process.
        if (XGetWindowAttributes (display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        {
            error = "the window is not on the screen";
            return false;
        }

        int x = 0, y = 0;
        // The position in the attributes is relative to the parent, so the window's origin is
        // translated to root coordinates for the screen check.
        Window child = 0;
        XTranslateCoordinates (display, window, attributes.root, 0, 0, &x, &y, &child);

        // XGetImage also raises an X error if part of the window lies off the screen. Touching the
        // edge is fine: on a screen 1280 wide, a window 300 wide fits at x = 980 but not at 981.
        if (x < 0 || y < 0 || x + attributes.width > WidthOfScreen (attributes.screen) || y + attributes.height > HeightOfScreen (attributes.screen))
        {
            error = "the window of " + std::to_string (attributes.width) + " x " + std::to_string (attributes.height)
                    + " does not fit on the X screen of " + std::to_string (WidthOfScreen (attributes.screen))
                    + " x " + std::to_string (HeightOfScreen (attributes.screen));
            return false;
        }

        auto* image = XGetImage (display, window, 0, 0, (unsigned int) attributes.width, (unsigned int) attributes.height, AllPlanes, ZPixmap);

        if (image == nullptr)
        {
            error = "the X server gave no picture of the window";
            return false;
        }

        const Channel red (image->red_mask), green (image->green_mask), blue (image->blue_mask);
        capture.width = image->width;
        capture.height = image->height;
        capture.pixels.resize ((size_t) image->width * (size_t) image->height);

        for (int row = 0; row < image->height; ++row)
        {
            for (int column = 0; column < image->width; ++column)
            {
                // XGetPixel deals with the image's depth, byte order and row padding, so the loop
                // needs only the masks.
                const auto pixel = XGetPixel (image, column, row);
                // Rows are packed without padding: at width 300, row 2, column 5 lands at index
                // 605. The alpha byte is always 0xff.
                capture.pixels[(size_t) row * (size_t) image->width + (size_t) column] = 0xff000000u | (red.eightBits (pixel) << 16) | (green.eightBits (pixel) << 8) | blue.eightBits (pixel);
            }
        }

        // Frees the pixel data along with the image structure; nothing returns between the fetch
        // and here.
        XDestroyImage (image);
        return true;
    }

    PointerMover::PointerMover()
    {
        display = XOpenDisplay (nullptr);

        if (display == nullptr)
            return;

        int eventBase = 0, errorBase = 0, major = 0, minor = 0;

        if (! XTestQueryExtension (display, &eventBase, &errorBase, &major, &minor))
        {
            XCloseDisplay (display);
            // Null is the one mark of an unavailable mover: isAvailable and moveTo test it, and it
            // keeps the destructor from closing this connection a second time.
            display = nullptr;
        }
    }

    PointerMover::~PointerMover()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    void PointerMover::moveTo (int x, int y)
    {
        if (display == nullptr)
            return;

        // -1: the screen the pointer is on.
        XTestFakeMotionEvent (display, -1, x, y, CurrentTime);
        // Xlib buffers requests, so without this the motion could still be waiting in the client
        // when the call returns.
        XSync (display, False);
    }
}
