#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support
{
    /** Runs a drawing routine on a cleared ARGB image of the given size. */
    template <typename Drawing>
    juce::Image paintInto (int width, int height, Drawing&& drawing)
    {
        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

        {
            juce::Graphics g (image);
            drawing (g);
        }

        return image;
    }

    /** Paints a component and its children the way its window would. */
    inline juce::Image paintComponent (juce::Component& component)
    {
        return paintInto (component.getWidth(), component.getHeight(), [&] (juce::Graphics& g) { component.paintEntireComponent (g, true); });
    }

    /** True when each channel of the two colours lies within the tolerance. */
    inline ::testing::AssertionResult coloursNear (juce::Colour actual, juce::uint32 expected, int tolerance = 2)
    {
        const juce::Colour wanted (expected);
        const int differences[] { actual.getAlpha() - wanted.getAlpha(),
                                  actual.getRed() - wanted.getRed(),
                                  actual.getGreen() - wanted.getGreen(),
                                  actual.getBlue() - wanted.getBlue() };

        for (auto difference : differences)
            if (std::abs (difference) > tolerance)
                return ::testing::AssertionFailure() << "got " << actual.toDisplayString (true) << ", wanted " << wanted.toDisplayString (true);

        return ::testing::AssertionSuccess();
    }

    /** The darkest grey level in an area as seen over white (255 when nothing is drawn there). */
    inline int darkestLevel (const juce::Image& image, juce::Rectangle<int> area)
    {
        int darkest = 255;

        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);
                darkest = juce::jmin (darkest, 255 - pixel.getAlpha() * (255 - pixel.getGreen()) / 255);
            }
        }

        return darkest;
    }
}
