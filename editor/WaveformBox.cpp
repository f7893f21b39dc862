#include "WaveformBox.h"

#include "WindowPalette.h"

#include <cmath>

namespace
{
    constexpr float glowRadius = 2.0f;
    constexpr float glowAlpha = 0.75f;
    constexpr float lineWidth = 1.5f;

    // The drawing area leaves 6 pixels at each side and 3 at top and bottom.
    constexpr int sideMargin = 6;
    constexpr int topMargin = 3;

    constexpr double radiansPerDegree = 0.017453292519943295;
    constexpr double triangleScale = 0.63;

    /** Codes above this draw nothing. */
    constexpr int lastDrawnShape = 9;
}

WaveformBox::WaveformBox()
{
    valueLabel.setVisible (false);

    glow.setGlowProperties (glowRadius, palette::accent.withAlpha (glowAlpha));
    setComponentEffect (&glow);

    points.fill ((float) ((getHeight() - 2 * topMargin) / 2));
}

WaveformBox::~WaveformBox()
{
    setLookAndFeel (nullptr);
    lockMenu.setLookAndFeel (nullptr);
    setComponentEffect (nullptr);
}

int WaveformBox::getNumPoints() const noexcept
{
    return juce::jmin (getWidth() - 2 * sideMargin, maxPoints);
}

void WaveformBox::rebuildPoints()
{
    const auto a = getHeight() - 2 * topMargin;
    const auto n = getNumPoints();

    // The ramps' start would never come within a negative height, and the
    // random levels need at least one pixel to choose from.
    if (n <= 0 || a <= 0)
        return;

    const auto angleStep = 360.0f / (float) n;
    auto angle = phase * 360.0f;
    const auto height = (double) a;

    switch (shape)
    {
        case WavetableLfo::sineCode:
            for (int i = 0; i < n; ++i, angle += angleStep)
                points[(size_t) i] = (float) (height - (std::sin ((double) angle * radiansPerDegree) + 1.0) * height * 0.5);
            break;

        case WavetableLfo::triangleCode:
            for (int i = 0; i < n; ++i, angle += angleStep)
                points[(size_t) i] = (float) (height - (std::asin (std::sin ((double) angle * radiansPerDegree)) * triangleScale + 1.0) * height * 0.5);
            break;

        case WavetableLfo::squareCode:
            for (int i = 0; i < n; ++i, angle += angleStep)
                points[(size_t) i] = (float) std::sin ((double) angle * radiansPerDegree) >= 0.0f ? 0.0f : (float) a;
            break;

        case WavetableLfo::rampCode:
        case WavetableLfo::fallingRampCode:
        {
            // The phase shifts where the ramp starts; it wraps when it reaches the edge.
            auto start = (int) ((float) a * phase);

            while (start > a)
                start -= a;

            const auto rising = shape == WavetableLfo::rampCode;
            const auto step = (float) a / (float) n;
            auto g = (float) start;

            for (int i = 0; i < n; ++i)
            {
                points[(size_t) i] = rising ? (float) a - g : g;
                g += step;

                if (g > (float) a)
                    g = 0.0f;
            }

            break;
        }

        case WavetableLfo::randomCode:
        {
            // Three flat steps at new levels on every rebuild; the last step
            // also takes the one or two points that a third leaves over.
            const auto first = (float) levels.nextInt (a);
            const auto second = (float) levels.nextInt (a);
            const auto last = (float) levels.nextInt (a);
            const auto stepLength = n / 3;

            for (int i = 0; i < 3 * stepLength; ++i)
                points[(size_t) i] = i < stepLength ? first : (i < 2 * stepLength ? second : last);

            for (int i = juce::jmax (0, n - 2); i < n; ++i)
                points[(size_t) i] = last;

            break;
        }

        default:
            break;
    }
}

void WaveformBox::paint (juce::Graphics& g)
{
    g.setColour (palette::accent);

    const auto n = getNumPoints();

    if (shape > lastDrawnShape || n <= 0)
        return;

    juce::Path line;
    line.startNewSubPath ((float) sideMargin, points[0] + (float) topMargin);

    for (int i = 1; i < n; ++i)
        line.lineTo ((float) (i + sideMargin), points[(size_t) i] + (float) topMargin);

    // The glow effect then surrounds the line.
    g.strokePath (line, juce::PathStrokeType (lineWidth));
}

void WaveformBox::resized()
{
    // The value label stays hidden and unplaced: the preview is the display.
}
