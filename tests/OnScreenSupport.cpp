#include "OnScreenSupport.h"

#include <X11/Xlib.h>

namespace testing_support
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

            for (const auto* name : windowManagerAtoms)
                XInternAtom (display, name, False);

            XSync (display, False);
            return display;
        }
    }

    bool prepareDisplayForWindows()
    {
        // Never closed: the server drops the atoms once its last client goes.
        static Display* const display = openPreparedDisplay();
        return display != nullptr;
    }

    bool hasDisplay()
    {
        return prepareDisplayForWindows() && juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
    }

    ScopedDesktopWindow::ScopedDesktopWindow (juce::Component& c, int styleFlags)
        : component (c)
    {
        component.addToDesktop (styleFlags);
        component.setVisible (true);
    }

    ScopedDesktopWindow::~ScopedDesktopWindow()
    {
        component.removeFromDesktop();
    }
}
