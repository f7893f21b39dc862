#include "ProductLogo.h"

#include <Driftwell2Resources.h>

std::unique_ptr<juce::Drawable> makeProductLogo (juce::Colour colour)
{
    auto logo = juce::Drawable::createFromImageData (DriftwellResources::logo_svg, (size_t) DriftwellResources::logo_svgSize);
    jassert (logo != nullptr);

    if (logo != nullptr)
        logo->replaceColour (juce::Colours::black, colour);

    return logo;
}
