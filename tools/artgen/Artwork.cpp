/*
 * Gathers the generator's drawings into one map of images by name, plus a list of icons.
 */
#include "Artwork.h"

#include "Background.h"
#include "Buttons.h"
#include "Filmstrips.h"
#include "Icons.h"

Artwork Artwork::draw (const Fonts& fonts)
{
    Artwork art;
    art.images["background"] = drawBackground (fonts);

    for (auto& strip : filmstrips::all)
        art.images[strip.name] = filmstrips::draw (strip);

    for (auto& [name, pair] : buttons::drawAll (fonts))
    {
        art.images[name + "_normal"] = pair.normal;
        art.images[name + "_down"] = pair.down;
    }

    art.images["padlock"] = icons::padlockPicture (64);
    art.icons = icons::all();
    return art;
}

const juce::Image& Artwork::image (const juce::String& name) const
{
    // An unknown name yields this empty image instead of failing. It is static because the
    // function returns a reference, which must outlive the call.
    static const juce::Image none;
    const auto found = images.find (name);
    return found != images.end() ? found->second : none;
}
