/*
 * Builds a new drawable from the embedded logo on each call and passes its ownership to the
 * caller.
 */
#include "ProductLogo.h"

#include <controls/RecolouredDrawable.h>

#include <Driftwell2Resources.h>

std::unique_ptr<juce::Drawable> makeProductLogo (juce::Colour colour)
{
    auto logo = orrel::makeRecolouredDrawable (DriftwellResources::logo_svg, (size_t) DriftwellResources::logo_svgSize, colour);
    jassert (logo != nullptr);
    return logo;
}
