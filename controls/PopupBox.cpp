#include "PopupBox.h"

namespace orrel
{
    void paintPopupBox (juce::Graphics& g, const juce::Component& owner, juce::Rectangle<float> area)
    {
        constexpr float cornerSize = 9.0f;

        g.setColour (owner.findColour (juce::BubbleComponent::backgroundColourId));
        g.fillRoundedRectangle (area, cornerSize);

        g.setColour (owner.findColour (juce::BubbleComponent::outlineColourId));
        g.drawRoundedRectangle (area, cornerSize, 1.0f);
    }
}
