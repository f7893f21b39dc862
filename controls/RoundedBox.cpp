#include "RoundedBox.h"

namespace orrel
{
    void RoundedBox::paint (juce::Graphics& g)
    {
        paintPanel (g, getWidth(), getHeight());
    }
}
