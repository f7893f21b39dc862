// The framework's own X11 symbols and lock, as its OpenGL module uses them.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "OpenGLAvailability.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_opengl/juce_opengl.h>

#if JUCE_LINUX || JUCE_BSD
    #include <GL/glx.h>
#endif

#if JUCE_LINUX || JUCE_BSD
namespace
{
    /** The attributes the framework's context asks for when it falls back to
        no multisampling, for a pixel format. */
    std::vector<int> frameBufferAttributes (const juce::OpenGLPixelFormat& format)
    {
        const std::pair<int, int> pairs[] {
            { GLX_RENDER_TYPE, GLX_RGBA_BIT },
            { GLX_DOUBLEBUFFER, True },
            { GLX_RED_SIZE, format.redBits },
            { GLX_GREEN_SIZE, format.greenBits },
            { GLX_BLUE_SIZE, format.blueBits },
            { GLX_ALPHA_SIZE, format.alphaBits },
            { GLX_DEPTH_SIZE, format.depthBufferBits },
            { GLX_STENCIL_SIZE, format.stencilBufferBits },
            { GLX_ACCUM_RED_SIZE, format.accumulationBufferRedBits },
            { GLX_ACCUM_GREEN_SIZE, format.accumulationBufferGreenBits },
            { GLX_ACCUM_BLUE_SIZE, format.accumulationBufferBlueBits },
            { GLX_ACCUM_ALPHA_SIZE, format.accumulationBufferAlphaBits },
        };

        std::vector<int> attributes;

        for (auto [name, value] : pairs)
            attributes.insert (attributes.end(), { name, value });

        attributes.push_back (None);
        return attributes;
    }
}

bool isOpenGLAvailable()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (display == nullptr)
        return true;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* x11 = juce::X11Symbols::getInstance();

    int opcode = 0, firstEvent = 0, firstError = 0;

    // The GLX calls below are only safe to make once the server has GLX.
    if (! x11->xQueryExtension (display, "GLX", &opcode, &firstEvent, &firstError))
        return false;

    const auto attributes = frameBufferAttributes (juce::OpenGLPixelFormat());
    int count = 0;
    auto* configs = glXChooseFBConfig (display, x11->xDefaultScreen (display), attributes.data(), &count);

    if (configs != nullptr)
        x11->xFree (configs);

    return configs != nullptr && count > 0;
}
#else
bool isOpenGLAvailable()
{
    return true;
}
#endif
