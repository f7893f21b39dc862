#include "OrrelTopBox.h"

namespace orrel
{
    OrrelTopBox::OrrelTopBox()
    {
        setInterceptsMouseClicks (false, false);
    }

    void OrrelTopBox::paint (juce::Graphics& g)
    {
        paintPanel (g, getWidth(), getHeight());
    }
}
