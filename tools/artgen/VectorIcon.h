#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** A monochrome icon: filled shapes on a view box, written as SVG text in pure
    black, which the plug-in replaces with the colour it needs. A shape that
    uses even-odd filling cuts its inner outlines out as holes; separate shapes
    may overlap. */
struct VectorIcon
{
    juce::String name;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<juce::Path> shapes;

    juce::String toSvg() const;

    /** Fills the icon into the area, centred and keeping its proportions. */
    void draw (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour) const;
};
