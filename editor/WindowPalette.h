#pragma once

#include <juce_graphics/juce_graphics.h>

/** The window's colours. The artwork generator paints the pictures with them,
    and the window draws its texts, panels, icons and lines with the same ones,
    so that the pictures and the drawn controls read as one surface. */
namespace palette
{
    // The window and its panels, from the top bar down.
    inline const juce::Colour windowTop { 0xff2c2c2d };
    inline const juce::Colour windowBottom { 0xff232425 };
    inline const juce::Colour barTop { 0xff1d1e1f };
    inline const juce::Colour barBottom { 0xff18191a };
    inline const juce::Colour panelFill { 0xff202122 };
    inline const juce::Colour panelOutline { 0xff0a0a0b };
    inline const juce::Colour panelRim { 0xb2333535 };
    inline const juce::Colour screen { 0xff131415 };
    inline const juce::Colour screenGrid { 0xff1f2b33 };
    inline const juce::Colour groove { 0xff121314 };

    // The window's own drawing: texts, panels behind the top-bar controls.
    inline const juce::Colour light { 0xffd2d2d2 };
    inline const juce::Colour caption { 0xff9aa1a4 };
    inline const juce::Colour menuText { 0xff202020 };
    inline const juce::Colour topBoxFill { 0xff232323 };
    inline const juce::Colour topBoxRim = panelRim;

    // Scale marks, pointers and glyphs.
    inline const juce::Colour tick { 0xff4b5157 };
    inline const juce::Colour pointer { 0xffe4e7e9 };
    inline const juce::Colour glyph { 0xffa9b0b4 };

    // Accents: the waveform line's cyan lights values and switched-on keys; the
    // badge's red marks an engaged bypass.
    inline const juce::Colour accent { 0xff4abbcb };
    inline const juce::Colour accentBright { 0xff86dde9 };
    inline const juce::Colour alert { 0xffe74f47 };

    // Knob, fader cap and key bodies: dark steel, lit from above.
    inline const juce::Colour bodyTop { 0xff474b51 };
    inline const juce::Colour bodyBottom { 0xff1c1e21 };
    inline const juce::Colour faceTop { 0xff25282c };
    inline const juce::Colour faceBottom { 0xff34383d };
    inline const juce::Colour keyTop { 0xff383b3f };
    inline const juce::Colour keyBottom { 0xff28292c };
    inline const juce::Colour litKeyTop { 0xff2c4451 };
    inline const juce::Colour litKeyBottom { 0xff1f3039 };
}
