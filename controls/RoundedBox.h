#pragma once

#include "RoundedPanelStyle.h"

namespace orrel
{
    /** A rounded panel that its owner fades in and out with its animator. */
    class RoundedBox : public juce::Component
        , public RoundedPanelStyle
    {
    public:
        RoundedBox() = default;

        void paint (juce::Graphics&) override;

        juce::ComponentAnimator animator;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoundedBox)
    };
}
