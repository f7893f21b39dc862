/*
 * Turns an icon's filled paths into SVG text, or paints them straight into a graphics context. For
 * SVG, each path is walked segment by segment into path commands with rounded coordinates. Both
 * outputs share one coordinate space, the view box from 0 0 to width and height.
 */
#include "VectorIcon.h"

namespace
{
    // One decimal place is far finer than any size the icons are drawn at.
    juce::String number (float value)
    {
        // 12.34 becomes 123 and then 12.3; 24.04 becomes 240 and then "24.0", which the next step
        // shortens to "24".
        auto text = juce::String ((double) juce::roundToInt (value * 10.0f) / 10.0, 1);

        if (text.endsWith (".0"))
            text = text.dropLastCharacters (2);

        return text == "-0" ? juce::String ("0") : text;
    }

    juce::String point (float x, float y)
    {
        return number (x) + " " + number (y);
    }

    juce::String pathData (const juce::Path& shape)
    {
        juce::StringArray commands;

        for (juce::Path::Iterator it (shape); it.next();)
        {
            switch (it.elementType)
            {
                case juce::Path::Iterator::startNewSubPath:
                    commands.add ("M" + point (it.x1, it.y1));
                    break;
                case juce::Path::Iterator::lineTo:
                    commands.add ("L" + point (it.x1, it.y1));
                    break;
                case juce::Path::Iterator::quadraticTo:
                    commands.add ("Q" + point (it.x1, it.y1) + " " + point (it.x2, it.y2));
                    break;
                case juce::Path::Iterator::cubicTo:
                    commands.add ("C" + point (it.x1, it.y1) + " " + point (it.x2, it.y2) + " " + point (it.x3, it.y3));
                    break;
                case juce::Path::Iterator::closePath:
                    commands.add ("Z");
                    break;
            }
        }

        // Each command starts with its letter, so no separator is needed: a triangle reads as M0
        // 0L24 0L12 20Z.
        return commands.joinIntoString ("");
    }
}

juce::String VectorIcon::toSvg() const
{
    juce::String svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number (width) << "\" height=\"" << number (height)
        << "\" viewBox=\"0 0 " << number (width) << " " << number (height) << "\">\n";

    for (auto& shape : shapes)
    {
        svg << "<path fill=\"#000000\"";

        // SVG fills by the non-zero rule unless told otherwise, so the attribute is written for
        // even-odd shapes alone.
        if (! shape.isUsingNonZeroWinding())
            svg << " fill-rule=\"evenodd\"";

        svg << " d=\"" << pathData (shape) << "\"/>\n";
    }

    return svg << "</svg>\n";
}

void VectorIcon::draw (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour) const
{
    // The view box is fitted, not each shape's bounds, so the shapes keep their places relative to
    // each other. A 24 x 24 icon in a 100 x 48 area is scaled by 2 and starts 26 from the left.
    const auto transform = juce::RectanglePlacement (juce::RectanglePlacement::centred)
                               .getTransformToFit ({ 0.0f, 0.0f, width, height }, area);

    g.setColour (colour);

    for (auto& shape : shapes)
        g.fillPath (shape, transform);
}
