/*
 * Holds the painting steps that the button and filmstrip pictures are built from. The functions
 * keep no state and paint straight onto the context or image they are given, in layers from back
 * to front. Halos and shadows are blurred copies of a shape that also lie beneath it, so a caller
 * paints the shape itself afterwards.
 */
#include "Drawing.h"

#include <editor/WindowPalette.h>

namespace drawing
{
    juce::Image transparentImage (int width, int height)
    {
        // The fourth argument clears the pixels, so whatever is left unpainted stays transparent.
        // The software type keeps them in ordinary memory.
        return juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    }

    void glow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int radius)
    {
        // A drop shadow without an offset spreads evenly to all sides, and in a bright colour it
        // reads as light.
        juce::DropShadow (colour, radius, {}).drawForPath (g, shape);
    }

    void shadow (juce::Graphics& g, const juce::Path& shape, float opacity, int radius, int offsetY)
    {
        // The offset is vertical only, so every shadow agrees with a light from above.
        juce::DropShadow (juce::Colours::black.withAlpha (opacity), radius, { 0, offsetY }).drawForPath (g, shape);
    }

    void recess (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour fill)
    {
        // Drawn first and one pixel lower, so that the fill and the outline later cover all of it
        // but a line under the bottom edge.
        g.setColour (palette::panelRim);
        g.drawRoundedRectangle (area.translated (0.0f, 1.0f).reduced (0.5f), corner, 1.0f);

        juce::Path outline;
        outline.addRoundedRectangle (area, corner);
        g.setColour (fill);
        g.fillPath (outline);

        {
            const juce::Graphics::ScopedSaveState state (g);
            // Keeps the 9-pixel shade inside the rounded corners. The saved state ends with this
            // block, so the outline below is not clipped.
            g.reduceClipRegion (outline);
            g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.28f), area.getY(), juce::Colours::transparentBlack, area.getY() + 9.0f));
            g.fillRect (area.withHeight (9.0f));
        }

        g.setColour (palette::panelOutline);
        g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
    }

    // The area and corner are taken as picture pixels; scale affects only the shadow, the edge
    // widths and their insets. At scale 2 the shadow has radius 6 and offset 2, and the edges are
    // 2 pixels thick.
    void key (juce::Graphics& g, juce::Rectangle<float> area, float corner, float scale, bool lit)
    {
        juce::Path body;
        body.addRoundedRectangle (area, corner);
        shadow (g, body, 0.55f, juce::roundToInt (3.0f * scale), juce::roundToInt (scale));

        g.setGradientFill (juce::ColourGradient::vertical (lit ? palette::litKeyTop : palette::keyTop, area.getY(), lit ? palette::litKeyBottom : palette::keyBottom, area.getBottom()));
        g.fillPath (body);

        if (lit)
        {
            // Light from within: strongest in the middle of the key.
            const juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (body);
            // A radial gradient that reaches zero at the distance of the corners, about 27 pixels
            // on a 38 x 38 key. The clip keeps it on the key.
            g.setGradientFill (juce::ColourGradient (palette::accent.withAlpha (0.22f), area.getCentre(), palette::accent.withAlpha (0.0f), area.getTopLeft(), true));
            g.fillPath (body);
        }

        // A bright top edge and a dark outline give the key its depth.
        const auto edge = area.reduced (1.0f * scale);
        g.setGradientFill (juce::ColourGradient::vertical ((lit ? palette::accentBright : juce::Colours::white).withAlpha (lit ? 0.30f : 0.16f),
                                                           edge.getY(),
                                                           juce::Colours::transparentWhite,
                                                           edge.getY() + edge.getHeight() * 0.45f));
        // Inset by one scale unit, so the corner radius shrinks by the same amount to stay
        // concentric with the key. The highlight fades out at 45 percent of the height.
        g.drawRoundedRectangle (edge, corner - scale, scale);

        g.setColour (palette::panelOutline);
        // Insetting by half the line width keeps the whole stroke inside the area.
        g.drawRoundedRectangle (area.reduced (0.5f * scale), corner, scale);
    }

    void keyGlyph (juce::Graphics& g, const glyphs::Glyph& glyph, float scale, bool lit, juce::Colour litColour)
    {
        // The parts are merged in a mask first, so that overlapping parts glow
        // and shade as one shape.
        const auto area = g.getClipBounds();
        // Sized to the right and bottom of the clip, not to its width and height, so that a
        // position in the mask is the same position in the picture.
        juce::Image mask (juce::Image::SingleChannel, area.getRight(), area.getBottom(), true, juce::SoftwareImageType());
        {
            juce::Graphics maskGraphics (mask);
            maskGraphics.setColour (juce::Colours::white);

            for (auto& part : glyph)
                maskGraphics.fillPath (part);
        }

        if (lit)
        {
            juce::DropShadow (litColour.withAlpha (0.8f), juce::roundToInt (4.0f * scale), {}).drawForImage (g, mask);
            g.setColour (litColour.brighter (0.3f));
        }
        else
        {
            g.setColour (juce::Colours::black.withAlpha (0.65f));
            // A dark copy, shifted down by scale pixels, stays visible under the lower edges of
            // the grey one and makes the pictogram look engraved.
            g.drawImageTransformed (mask, juce::AffineTransform::translation (0.0f, scale), true);
            g.setColour (palette::glyph);
        }

        // The last argument uses the mask as a stencil for the current colour, so each branch
        // above has to set its final colour last.
        g.drawImageAt (mask, 0, 0, true);
    }

    void addGrain (juce::Image& image, int seed, float strength)
    {
        juce::Random random (seed);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto colour = pixels.getPixelColour (x, y);
                // One random number per pixel, added equally to red, green and blue, changes the
                // brightness but not the tint. A strength of 0.02 gives at most 0.01 either way,
                // about 2.5 of 255 levels. The numbers are used up row by row, so another loop
                // order would change the picture.
                const auto delta = (random.nextFloat() - 0.5f) * strength;
                const auto grained = juce::Colour::fromFloatRGBA (juce::jlimit (0.0f, 1.0f, colour.getFloatRed() + delta),
                                                                  juce::jlimit (0.0f, 1.0f, colour.getFloatGreen() + delta),
                                                                  juce::jlimit (0.0f, 1.0f, colour.getFloatBlue() + delta),
                                                                  colour.getFloatAlpha());
                pixels.setPixelColour (x, y, grained);
            }
        }
    }
}
