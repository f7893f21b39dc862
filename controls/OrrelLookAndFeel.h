#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** The look-and-feel of every window and control of the product. */
    class OrrelLookAndFeel : public juce::LookAndFeel_V4
    {
    };
}
