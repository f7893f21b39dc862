/*
 * Composes the preview sheet from finished artwork. drawContactSheet() paints three whole windows
 * with drawWindow(), one per WindowState, stacks them under titles, then shows the middle one
 * again reduced and enlarged, and ends with the icon strip. A running y carries the position from
 * section to section, and the sheet's height is added up beforehand from the same terms, so a
 * change to one section has to be made in both places.
 */
#include "ContactSheet.h"

#include "Filmstrips.h"
#include "Icons.h"

#include <editor/WindowLayout.h>
#include <editor/WindowPalette.h>

namespace
{
    // Space at the left and right of the sheet; half of it separates the sections.
    constexpr int margin = 24;
    constexpr int titleHeight = 22;

    // What differs between the three windows. One value, from 0 to 1, sets all the knobs, and one
    // flag sets all the buttons; rateFilmstrip replaces the strip of the rate knob alone.
    struct WindowState
    {
        const char* title;
        double value;
        bool buttonsDown;
        const char* rateFilmstrip;
    };

    // The panel the window draws behind its top-bar controls.
    void drawTopBox (juce::Graphics& g, juce::Rectangle<int> bounds)
    {
        const auto area = bounds.toFloat();
        const auto x = area.getX() + 1.0f, y = area.getY() + 1.0f, w = area.getWidth() - 2.0f;
        g.setColour (palette::topBoxFill);
        // The fill and the outline are 3 shorter than the bounds and the rim 2 shorter. For bounds
        // from y 10 with height 40, fill and outline end at 48 and the rim at 49, so the rim shows
        // as a line under the panel. The outline comes last to cover the rim's other sides.
        g.fillRoundedRectangle (x, y, w, area.getHeight() - 3.0f, 3.0f);
        g.setColour (palette::topBoxRim);
        g.drawRoundedRectangle (x, y, w, area.getHeight() - 2.0f, 3.0f, 1.0f);
        g.setColour (palette::panelOutline);
        g.drawRoundedRectangle (x, y, w, area.getHeight() - 3.0f, 3.0f, 1.0f);
    }

    // The sine the shape selector shows at phase 0, on its 87 x 52 box.
    void drawShapeLine (juce::Graphics& g)
    {
        const auto box = layout::waveformBox.toFloat();
        // In a box 52 high the curve gets 46, with 3 free above and below. It starts at 46 - 23 =
        // 23, which is 26 below the box's top and so exactly its middle.
        const auto height = box.getHeight() - 6.0f;
        const auto points = (int) box.getWidth() - 12;

        juce::Path line;

        for (int i = 0; i < points; ++i)
        {
            // Dividing by the number of points leaves out the end of the period: with 75 points
            // the last one is at 74/75 of a turn.
            const auto angle = juce::MathConstants<double>::twoPi * i / points;
            const auto y = (float) (height - (std::sin (angle) + 1.0) * height * 0.5);
            const juce::Point<float> point (box.getX() + 6.0f + (float) i, box.getY() + 3.0f + y);

            if (i == 0)
                line.startNewSubPath (point);
            else
                line.lineTo (point);
        }

        juce::Path outline;
        // The stroke is turned into a filled shape so that the halo and the line are made from the
        // same outline.
        juce::PathStrokeType (1.5f).createStrokedPath (outline, line);
        juce::DropShadow (palette::accent.withAlpha (0.75f), 2, {}).drawForPath (g, outline);
        g.setColour (palette::accent);
        g.fillPath (outline);
    }

    // Paints the window from back to front: background, logo and name, panels, buttons, knobs,
    // shape line, captions, badge and resizer. Each later step covers the earlier ones, so the
    // order matters.
    juce::Image drawWindow (const Artwork& art, const Fonts& fonts, const WindowState& state)
    {
        juce::Image window (juce::Image::RGB, layout::window.getWidth(), layout::window.getHeight(), true, juce::SoftwareImageType());
        juce::Graphics g (window);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImageAt (art.image ("background"), 0, 0);

        icons::logo().draw (g, layout::logo, palette::light);

        g.setColour (palette::light);
        g.setFont (fonts.boldFont (27.0f));
        g.drawText ("DRIFTWELL 2", layout::productName.reduced (5, 1), juce::Justification::centredLeft, false);

        drawTopBox (g, layout::presetPanel);
        drawTopBox (g, layout::toolsPanel);
        g.setColour (palette::light);
        g.setFont (fonts.regularFont (14.0f));
        g.drawText ("Init", layout::presetBox.reduced (6, 0), juce::Justification::centredLeft, false);

        for (auto* button : layout::buttons)
        {
            // The suffixes select one image of the pair. The picture is then shown at its pixel
            // size divided by imageScale: 80 pixels at scale 2 take up 40 in the window.
            const auto& image = art.image (juce::String (button->name) + (state.buttonsDown ? "_down" : "_normal"));
            g.drawImage (image, juce::Rectangle<int> (button->topLeft.x, button->topLeft.y, image.getWidth() / button->imageScale, image.getHeight() / button->imageScale).toFloat());
        }

        for (auto* knob : layout::knobs)
        {
            // The rate knob is recognised by its address, so layout::knobs has to point at
            // layout::rateKnob itself and not at a copy.
            const auto& strip = filmstrips::named (knob == &layout::rateKnob ? state.rateFilmstrip : knob->filmstrip.name);
            const auto frame = filmstrips::frame (art.image (strip.name), strip, filmstrips::frameForValue (strip, state.value));
            // Frames are drawn unscaled, one strip pixel to one window pixel, with the frame's
            // corner at the knob's topLeft.
            g.drawImageAt (frame, knob->topLeft.x, knob->topLeft.y);
        }

        drawShapeLine (g);

        g.setColour (palette::caption);
        g.setFont (fonts.regularFont (14.0f));

        for (auto* caption : layout::captions)
            g.drawText (caption->text, caption->bounds, juce::Justification::centred, false);

        // The badge appears only in the window with lit buttons, so the sheet shows the bell both
        // with and without it.
        if (state.buttonsDown)
        {
            const auto badge = layout::notificationBadgeShown.toFloat();
            g.setColour (palette::alert);
            g.fillRoundedRectangle (badge.reduced (1.0f), 1.0f);
            g.setColour (juce::Colour (0xfff2f2f2));
            g.setFont (fonts.regularFont (12.0f));
            g.drawText ("1", badge.reduced (2.0f), juce::Justification::centred, true);
        }

        // The editor's resizer in the lower right corner, as it shows when the
        // mouse is elsewhere.
        icons::corner().draw (g, { 684.0f, 324.0f, 14.0f, 14.0f }, juce::Colour (0xffd3d3d3).withAlpha (0.3f));
        return window;
    }

    void drawTitle (juce::Graphics& g, const Fonts& fonts, const juce::String& title, int y)
    {
        // The y passed in is the top of the title row. The text sits at the bottom of a box 18
        // high, which leaves 4 pixels before the picture that follows.
        g.setColour (palette::caption);
        g.setFont (fonts.regularFont (14.0f));
        g.drawText (title, margin, y, layout::window.getWidth(), titleHeight - 4, juce::Justification::bottomLeft, false);
    }

    // Every icon in the dark grey the menus draw them in, on the menus' light grey.
    int drawIconStrip (juce::Graphics& g, const Artwork& art, const Fonts& fonts, int y)
    {
        const auto icons = icons::all();
        // One cell more than there are icons, for the padlock at the end. The division drops the
        // remainder: 20 icons on a width of 700 would give 21 cells of 33, with 7 pixels left over
        // at the right.
        const auto cellWidth = layout::window.getWidth() / (int) (icons.size() + 1);
        // The height of 78 is also part of the sum for the sheet's height in drawContactSheet().
        const juce::Rectangle<int> strip (margin, y, layout::window.getWidth(), 78);

        g.setColour (palette::light);
        g.fillRoundedRectangle (strip.toFloat(), 6.0f);
        g.setFont (fonts.regularFont (10.0f));

        for (size_t index = 0; index < icons.size(); ++index)
        {
            // In each cell the icon takes y 10 to 46 and the label starts at 52, leaving 26 for up
            // to two lines.
            const auto cell = juce::Rectangle<int> (strip.getX() + (int) index * cellWidth, strip.getY(), cellWidth, strip.getHeight());
            icons[index].draw (g, cell.withTrimmedTop (10).withHeight (36).reduced (8, 0).toFloat(), palette::menuText);
            g.setColour (palette::menuText);
            g.drawFittedText (icons[index].name.replace ("_", " "), cell.withTrimmedTop (52).reduced (2, 0), juce::Justification::centredTop, 2, 0.8f);
        }

        const auto lockCell = juce::Rectangle<int> (strip.getX() + (int) icons.size() * cellWidth, strip.getY(), cellWidth, strip.getHeight());
        // The padlock is a finished picture and not an icon path, so it is drawn as an image: once
        // at 36 x 36 and once at 13 x 13. Both end 46 below the top of the strip (10 + 36 and 33 +
        // 13).
        const auto& padlock = art.image ("padlock");
        g.drawImage (padlock, lockCell.withTrimmedTop (10).withHeight (36).withTrimmedLeft (4).withWidth (36).toFloat());
        g.drawImage (padlock, juce::Rectangle<float> (13.0f, 13.0f).withPosition ((float) lockCell.getX() + 40.0f, (float) lockCell.getY() + 33.0f));
        g.setColour (palette::menuText);
        g.drawFittedText ("padlock", lockCell.withTrimmedTop (52), juce::Justification::centredTop, 1);

        return strip.getBottom();
    }
}

juce::Image drawContactSheet (const Artwork& art, const Fonts& fonts)
{
    // The values 0, 0.5 and 1 pick the first, middle and last frame of each strip. The second
    // entry is used again below for the reduced and enlarged views.
    const std::array<WindowState, 3> states { {
        { "First frames, buttons off", 0.0, false, "knob" },
        { "Middle frames, buttons lit (Rate synced to tempo)", 0.5, true, "tempo_knob" },
        { "Last frames, buttons off", 1.0, false, "knob" },
    } };

    const auto windowWidth = layout::window.getWidth(), windowHeight = layout::window.getHeight();
    const auto width = windowWidth + 2 * margin;
    // The terms follow the sections drawn below: three windows, the half-size row, the icon strip.
    // Each section has a title row of its own.
    const auto height = margin + (int) states.size() * (titleHeight + windowHeight + margin / 2)
                        + titleHeight + windowHeight / 2 + margin / 2
                        + titleHeight + 78 + margin;

    juce::Image sheet (juce::Image::RGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (sheet);
    g.fillAll (palette::windowTop);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    auto y = margin / 2;
    // The windows are kept after being drawn, since the middle one is needed again.
    std::array<juce::Image, states.size()> windows;

    for (size_t index = 0; index < states.size(); ++index)
    {
        drawTitle (g, fonts, states[index].title, y);
        y += titleHeight;
        windows[index] = drawWindow (art, fonts, states[index]);
        g.drawImageAt (windows[index], margin, y);
        y += windowHeight + margin / 2;
    }

    const auto& middle = windows[1];

    drawTitle (g, fonts, "At half size, and a part at twice the size", y);
    y += titleHeight;
    g.drawImage (middle, juce::Rectangle<int> (margin, y, windowWidth / 2, windowHeight / 2).toFloat());

    // Starts 8 pixels right of the half-size view and ends at the right edge of the full windows:
    // windowWidth / 2 + margin + 8 plus windowWidth / 2 - 8 is windowWidth + margin.
    const auto zoomArea = juce::Rectangle<int> (windowWidth / 2 + margin + 8, y, windowWidth / 2 - 8, windowHeight / 2);
    // The source area starts at (100, 64) in the window and is half as wide and half as high as
    // the target, which gives the enlargement of two.
    g.drawImage (middle, zoomArea.getX(), zoomArea.getY(), zoomArea.getWidth(), zoomArea.getHeight(), 100, 64, zoomArea.getWidth() / 2, zoomArea.getHeight() / 2);
    y += windowHeight / 2 + margin / 2;

    drawTitle (g, fonts, "Icons (drawn in the menus' colours) and the lock sign", y);
    y += titleHeight;
    drawIconStrip (g, art, fonts, y);
    return sheet;
}
