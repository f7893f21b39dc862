#include "Background.h"

#include "Drawing.h"

#include <editor/WindowLayout.h>
#include <editor/WindowPalette.h>

namespace
{
    constexpr float topBarHeight = 45.0f;
    constexpr float panelCorner = 6.0f;

    // The channel controls sit in two rows: Invert, Phase, the shape display and
    // Stages above; Sync, Rate, Depth and Feedback below. The page buttons and
    // the faders share the column on the right.
    const juce::Rectangle<float> upperRow { 8.0f, 52.0f, 494.0f, 136.0f };
    const juce::Rectangle<float> lowerRow { 8.0f, 194.0f, 494.0f, 132.0f };
    const juce::Rectangle<float> pageSelector { 512.0f, 52.0f, 180.0f, 46.0f };
    const juce::Rectangle<float> mixSection { 512.0f, 104.0f, 180.0f, 222.0f };

    // Between the switches on the left and the knobs.
    constexpr float switchColumnRight = 100.0f;

    void drawTopBar (juce::Graphics& g)
    {
        const auto bar = layout::window.toFloat().withHeight (topBarHeight);
        g.setGradientFill (juce::ColourGradient::vertical (palette::barTop, 0.0f, palette::barBottom, topBarHeight));
        g.fillRect (bar);

        g.setColour (palette::panelOutline);
        g.fillRect (bar.withY (topBarHeight).withHeight (1.0f));
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.fillRect (bar.withY (topBarHeight + 1.0f).withHeight (1.0f));

        // A shadow the bar casts on the window below it.
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.25f), topBarHeight + 2.0f, juce::Colours::transparentBlack, topBarHeight + 7.0f));
        g.fillRect (bar.withY (topBarHeight + 2.0f).withHeight (5.0f));
    }

    // A groove between the switch and the knobs of a row.
    void drawDivider (juce::Graphics& g, const juce::Rectangle<float>& row)
    {
        const auto top = row.getY() + 14.0f, bottom = row.getBottom() - 14.0f;
        auto gradient = juce::ColourGradient::vertical (juce::Colours::transparentBlack, top, juce::Colours::transparentBlack, bottom);
        gradient.addColour (0.5, juce::Colours::black.withAlpha (0.55f));
        g.setGradientFill (gradient);
        g.fillRect (juce::Rectangle<float>::leftTopRightBottom (switchColumnRight, top, switchColumnRight + 1.0f, bottom));

        auto highlight = juce::ColourGradient::vertical (juce::Colours::transparentWhite, top, juce::Colours::transparentWhite, bottom);
        highlight.addColour (0.5, juce::Colours::white.withAlpha (0.06f));
        g.setGradientFill (highlight);
        g.fillRect (juce::Rectangle<float>::leftTopRightBottom (switchColumnRight + 1.0f, top, switchColumnRight + 2.0f, bottom));
    }

    // The screen the shape selector draws its line on: a dark glass with a
    // faint grid of quarter cycles and the middle line.
    void drawShapeScreen (juce::Graphics& g)
    {
        const auto box = layout::waveformBox.toFloat();
        const auto screen = box.expanded (5.0f, 4.0f);
        drawing::recess (g, screen, 4.0f, palette::screen);

        // The line spans the box less 6 pixels each side and 3 above and below.
        const auto plot = box.reduced (6.0f, 3.0f);
        g.setColour (palette::screenGrid);

        for (int quarter = 1; quarter < 4; ++quarter)
            g.fillRect (juce::Rectangle<float> (plot.getX() + plot.getWidth() * (float) quarter / 4.0f - 0.5f, screen.getY() + 3.0f, 1.0f, screen.getHeight() - 6.0f));

        g.fillRect (juce::Rectangle<float> (screen.getX() + 3.0f, plot.getCentreY() - 0.5f, screen.getWidth() - 6.0f, 1.0f));
    }

    void drawCaption (juce::Graphics& g, const Fonts& fonts, const layout::Caption& caption)
    {
        g.setColour (palette::caption);
        g.setFont (fonts.regularFont (14.0f));
        g.drawText (caption.text, caption.bounds, juce::Justification::centred, false);
    }
}

juce::Image drawBackground (const Fonts& fonts)
{
    juce::Image image (juce::Image::RGB, layout::window.getWidth(), layout::window.getHeight(), true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        g.setGradientFill (juce::ColourGradient::vertical (palette::windowTop, 0.0f, palette::windowBottom, (float) layout::window.getHeight()));
        g.fillAll();

        drawTopBar (g);

        for (auto& row : { upperRow, lowerRow })
        {
            drawing::recess (g, row, panelCorner, palette::panelFill);
            drawDivider (g, row);
        }

        drawing::recess (g, pageSelector, panelCorner, palette::panelFill);
        drawing::recess (g, mixSection, panelCorner, palette::panelFill);

        drawShapeScreen (g);
        drawCaption (g, fonts, layout::waveformCaption);
    }

    drawing::addGrain (image, 0x0d71f7, 0.012f);
    return image;
}
