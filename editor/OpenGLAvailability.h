#pragma once

/** True when an OpenGL context could draw the editor on this display.

    On Linux the framework attaches a context to any X server and then, on an
    X server without GLX or without a frame-buffer configuration for its
    default pixel format, dereferences the configuration it did not find: the
    host crashes. This asks the server for the GLX extension and for such a
    configuration first. Without a display nothing is ever drawn, so the
    answer is true; other systems always answer true. Message thread.
*/
bool isOpenGLAvailable();
