#pragma once

#include <controls/OrrelLookAndFeel.h>

namespace driftwell
{
    /** What the control library's look-and-feel draws for this product: its
        name and the two faces, the corner icon and the padlocks compiled into it. */
    orrel::OrrelLookAndFeel::Product lookAndFeelProduct();
}
