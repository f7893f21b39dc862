#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where the plug-in window puts its controls, in logical pixels of its
    700 x 340 surface. The background is drawn around these places, and the
    contact sheet lays the pictures out on them. */
namespace layout
{
    inline const juce::Rectangle<int> window { 0, 0, 700, 340 };

    // Top bar: the logo and the product name, the panels the window draws behind
    // the preset row and behind the notification, options and bypass buttons.
    inline const juce::Rectangle<float> logo { 5.0f, 6.0f, 32.0f, 32.0f };
    inline const juce::Rectangle<int> productName { 35, -4, 174, 51 };
    inline const juce::Rectangle<int> presetPanel { 219, 8, 322, 29 };
    inline const juce::Rectangle<int> presetBox { 242, 9, 202, 25 };
    inline const juce::Rectangle<int> toolsPanel { 600, 8, 92, 29 };
    inline const juce::Rectangle<int> notificationBadge { 617, 9, 11, 16 };

    // The LFO shape selector of the channel on show; it draws only its line.
    inline const juce::Rectangle<int> waveformBox { 247, 90, 87, 52 };

    struct Knob
    {
        const char* filmstrip;
        juce::Point<int> topLeft;
    };

    // Phase, Rate, Depth, Stages, Feedback, then the Dry and Wet faders.
    inline const std::array<Knob, 7> knobs { {
        { "knob", { 121, 76 } },
        { "knob", { 121, 210 } },
        { "knob", { 254, 210 } },
        { "stages_knob", { 401, 76 } },
        { "knob", { 401, 210 } },
        { "mix_fader", { 555, 119 } },
        { "mix_fader", { 623, 119 } },
    } };

    inline constexpr size_t rateKnob = 1;

    struct Button
    {
        const char* name;
        juce::Point<int> topLeft;
        int imageScale; // the top-bar images are drawn at twice their shown size
    };

    inline const std::array<Button, 13> buttons { {
        { "prev_preset", { 221, 9 }, 2 },
        { "next_preset", { 221, 23 }, 2 },
        { "save", { 445, 9 }, 2 },
        { "delete", { 477, 9 }, 2 },
        { "randomizer", { 509, 9 }, 2 },
        { "notifications", { 605, 12 }, 2 },
        { "options", { 635, 12 }, 2 },
        { "bypass", { 665, 12 }, 2 },
        { "invert", { 27, 91 }, 1 },
        { "sync", { 27, 231 }, 1 },
        { "page_left", { 521, 56 }, 1 },
        { "page_right", { 577, 56 }, 1 },
        { "page_linked", { 633, 57 }, 1 },
    } };

    struct Caption
    {
        const char* text;
        juce::Rectangle<int> bounds;
    };

    // The window's own caption labels (Arial 14), and the one the background
    // carries under the shape display.
    inline const std::array<Caption, 9> captions { {
        { "INVERT", { 23, 141, 60, 20 } },
        { "SYNC", { 33, 281, 40, 20 } },
        { "PHASE", { 121, 161, 75, 20 } },
        { "RATE", { 121, 295, 75, 20 } },
        { "DEPTH", { 254, 295, 75, 20 } },
        { "STAGES", { 401, 161, 75, 20 } },
        { "FEEDBACK", { 401, 295, 75, 20 } },
        { "DRY", { 551, 293, 34, 20 } },
        { "WET", { 619, 293, 34, 20 } },
    } };

    inline const Caption waveformCaption { "WAVEFORM", { 247, 161, 87, 20 } };
}
