#pragma once

#include "RoundedPanelStyle.h"

namespace orrel
{
    /** The rounded panel behind groups of top-bar controls. It takes no mouse
        clicks, so the controls drawn over it and anything beneath get them. */
    class OrrelTopBox : public juce::Component
        , public RoundedPanelStyle
    {
    public:
        OrrelTopBox();

        void paint (juce::Graphics&) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelTopBox)
    };
}
