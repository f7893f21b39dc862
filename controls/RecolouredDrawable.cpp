#include "RecolouredDrawable.h"

namespace orrel
{
    std::unique_ptr<juce::Drawable> makeRecolouredDrawable (const void* svgData, size_t numBytes, juce::Colour colour)
    {
        auto drawable = juce::Drawable::createFromImageData (svgData, numBytes);

        if (drawable != nullptr)
            drawable->replaceColour (juce::Colours::black, colour);

        return drawable;
    }

    std::unique_ptr<juce::Drawable> makeRecolouredDrawable (const juce::String& svg, juce::Colour colour)
    {
        return makeRecolouredDrawable (svg.toRawUTF8(), svg.getNumBytesAsUTF8(), colour);
    }
}
