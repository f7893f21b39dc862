#pragma once

#include "Fonts.h"
#include "VectorIcon.h"

#include <map>

/** Everything the generator draws: the pictures by file stem, and the icons. */
struct Artwork
{
    std::map<juce::String, juce::Image> images;
    std::vector<VectorIcon> icons;

    static Artwork draw (const Fonts& fonts);

    const juce::Image& image (const juce::String& name) const;
};
