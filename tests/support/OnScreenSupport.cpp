/*
 * Checks for a usable display and shows a component on the desktop for a scope; the component is
 * held by reference and must outlive it.
 */
#include "OnScreenSupport.h"

#include <tools/xdisplay/XDisplay.h>

namespace testing_support
{
    bool hasDisplay()
    {
        // The order matters: if preparing fails, the Desktop is not touched.
        return xdisplay::prepareForWindows() && juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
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
