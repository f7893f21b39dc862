#pragma once

#include "ButtonGlyphs.h"

/** The drawing steps that several pictures share. */
namespace drawing
{
    /** A transparent picture. */
    juce::Image transparentImage (int width, int height);

    /** A soft halo of light around a shape. */
    void glow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius);

    /** A soft shadow cast by a shape onto what lies beneath it. */
    void shadow (juce::Graphics& g, const juce::Path& shape, float opacity, int radius, int offsetY);

    /** A panel sunk into the surface: a dark outline, a fill darkened along its
        top edge, and a faint light rim under its bottom edge. */
    void recess (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour fill);

    /** A raised key as the buttons draw it, dark steel when off, tinted and
        glowing from within when lit. Sizes are multiplied by scale. */
    void key (juce::Graphics& g, juce::Rectangle<float> area, float corner, float scale, bool lit);

    /** A pictogram on a key, already placed: engraved grey when off, shining in
        the lit colour when on. */
    void keyGlyph (juce::Graphics& g, const glyphs::Glyph& glyph, float scale, bool lit, juce::Colour litColour);

    /** Film grain of a few levels, from a fixed seed, so that wide gradients do
        not band and every run gives the same picture. */
    void addGrain (juce::Image& image, int seed, float strength);
}
