#include "RoundedPanelStyle.h"

namespace orrel
{
    void RoundedPanelStyle::paintPanel (juce::Graphics& g, int width, int height) const
    {
        const auto corner = (float) cornerSize;
        const juce::Rectangle<float> panel (1.0f, 1.0f, (float) width - 2.0f, (float) height - 3.0f);

        g.setColour (fillColour);
        g.fillRoundedRectangle (panel, corner);

        // Top and sides of the two outlines coincide; along the bottom the
        // lower edge lies one pixel below the outline.
        g.setColour (lowerEdgeColour);
        g.drawRoundedRectangle (panel.withHeight (panel.getHeight() + 1.0f), corner, 1.0f);

        g.setColour (outlineColour);
        g.drawRoundedRectangle (panel, corner, 1.0f);
    }
}
