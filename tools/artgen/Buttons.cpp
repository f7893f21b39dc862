/*
 * Renders the picture pairs for the buttons from one table. designs() lists the key shape,
 * pictogram and lit colour of each button, drawButton() paints one row in one state, and drawAll()
 * runs it twice per row and files the two images under the button's name. Nothing is kept between
 * calls, so adding a button means adding a row. Coordinates in the table are pixels of the
 * button's own picture, not of the window.
 */
#include "Buttons.h"

#include "ButtonGlyphs.h"
#include "Drawing.h"
#include "PathTools.h"

#include <editor/WindowLayout.h>
#include <editor/WindowPalette.h>

namespace buttons
{
    namespace
    {
        // One row of the table in designs(), which fills the fields by position, so their order
        // here must match the rows there. The button is held by reference and has to outlive the
        // row.
        struct Design
        {
            const layout::Button& button; // its name, picture size and scale
            juce::Rectangle<float> key;
            float corner;
            float glyphSize; // side of the square the 24-unit glyph grid is mapped to
            juce::Point<float> glyphCentre;
            glyphs::Glyph glyph;
            juce::Colour litColour;
            bool hasLed;
        };

        // A letter centred on the glyph grid, as tall as a capital of the
        // other pictograms.
        glyphs::Glyph letter (const Fonts& fonts, const juce::String& text)
        {
            // The font size only sets the outline's starting size: the next step scales it,
            // proportions kept, into a box 16 wide and 14 high whose centre (12, 12) is the middle
            // of the grid.
            auto outline = paths::text (fonts.boldFont (20.0f), text);
            outline.applyTransform (outline.getTransformToScaleToFit ({ 4.0f, 5.0f, 16.0f, 14.0f }, true, juce::Justification::centred));
            return { outline };
        }

        std::vector<Design> designs (const Fonts& fonts)
        {
            const juce::Rectangle<float> presetArrowKey { 1.0f, 1.0f, 40.0f, 22.0f };
            const juce::Rectangle<float> presetKey { 2.0f, 2.0f, 58.0f, 46.0f };
            const juce::Rectangle<float> toolKey { 1.0f, 1.0f, 38.0f, 38.0f };
            // The key's centre is (26, 21), but the switch rows put their pictogram at (26, 24).
            // Its 22-pixel square then spans y 13 to 35, clear of the lamp, which ends at 9.75.
            const juce::Rectangle<float> switchKey { 4.0f, 3.0f, 44.0f, 36.0f };
            const juce::Rectangle<float> pageKey { 2.0f, 2.0f, 46.0f, 33.0f };
            const juce::Rectangle<float> linkedPageKey { 1.0f, 1.0f, 46.0f, 33.0f };
            const auto accent = palette::accent;

            return {
                { layout::prevPresetButton, presetArrowKey, 5.0f, 22.0f, presetArrowKey.getCentre(), glyphs::arrowUp(), accent, false },
                { layout::nextPresetButton, presetArrowKey, 5.0f, 22.0f, presetArrowKey.getCentre(), glyphs::arrowDown(), accent, false },
                { layout::savePresetButton, presetKey, 8.0f, 32.0f, presetKey.getCentre(), glyphs::save(), accent, false },
                { layout::deletePresetButton, presetKey, 8.0f, 32.0f, presetKey.getCentre(), glyphs::trash(), accent, false },
                { layout::randomizerButton, presetKey, 8.0f, 32.0f, presetKey.getCentre(), glyphs::dice(), accent, false },
                { layout::notificationsButton, toolKey, 8.0f, 28.0f, toolKey.getCentre(), glyphs::bell(), accent, false },
                { layout::optionsButton, toolKey, 8.0f, 28.0f, toolKey.getCentre(), glyphs::gear(), accent, false },
                // An engaged bypass switches the effect off: it lights in the warning red.
                { layout::bypassButton, toolKey, 8.0f, 28.0f, toolKey.getCentre(), glyphs::power(), palette::alert, false },
                { layout::invertButton, switchKey, 5.0f, 22.0f, { 26.0f, 24.0f }, glyphs::invert(), accent, true },
                { layout::syncButton, switchKey, 5.0f, 22.0f, { 26.0f, 24.0f }, glyphs::sync(), accent, true },
                { layout::pageButtons[0], pageKey, 5.0f, 20.0f, pageKey.getCentre(), letter (fonts, "L"), accent, false },
                { layout::pageButtons[1], pageKey, 5.0f, 20.0f, pageKey.getCentre(), letter (fonts, "R"), accent, false },
                { layout::pageButtons[2], linkedPageKey, 5.0f, 20.0f, linkedPageKey.getCentre(), glyphs::chain(), accent, false },
            };
        }

        // The small lamp at the top of a switch.
        void drawLed (juce::Graphics& g, const Design& design, bool lit)
        {
            // For a key that starts at y 3 the lamp's centre is at 8.5, so it covers 7.25 to 9.75.
            // The corner radius is half the height, which makes the ends round.
            const auto area = juce::Rectangle<float> (12.0f, 2.5f).withCentre ({ design.key.getCentreX(), design.key.getY() + 5.5f });
            juce::Path lamp;
            lamp.addRoundedRectangle (area, 1.25f);

            if (lit)
            {
                // The glow also spreads under the lamp, so it has to come before the fill.
                drawing::glow (g, lamp, design.litColour.withAlpha (0.9f), 4);
                g.setColour (design.litColour.brighter (0.4f));
            }
            else
            {
                g.setColour (palette::groove);
            }

            g.fillPath (lamp);
        }

        juce::Image drawButton (const Design& design, bool lit)
        {
            // The top-bar pictures are drawn at twice the size they are shown at.
            const auto scale = (float) design.button.imageScale;
            auto image = drawing::transparentImage (design.button.imageWidth, design.button.imageHeight);
            juce::Graphics g (image);

            drawing::key (g, design.key, design.corner, scale, lit);

            if (design.hasLed)
                drawLed (g, design, lit);

            // A glyph size of 28 on the tool key gives the square from 6 to 34 around (20, 20), an
            // enlargement of 28 / 24. The parts stay separate paths because each has its own fill
            // rule.
            const auto area = juce::Rectangle<float> (design.glyphSize, design.glyphSize).withCentre (design.glyphCentre);
            glyphs::Glyph placed;

            for (auto& part : design.glyph)
                placed.push_back (paths::placed (part, glyphs::grid, area));

            drawing::keyGlyph (g, placed, scale, lit, design.litColour);
            return image;
        }
    }

    std::map<juce::String, Pair> drawAll (const Fonts& fonts)
    {
        std::map<juce::String, Pair> pairs;

        // The order in the braces is that of Pair: normal first, then down. A second row with the
        // same button name would replace the first.
        for (auto& design : designs (fonts))
            pairs[design.button.name] = { drawButton (design, false), drawButton (design, true) };

        return pairs;
    }
}
