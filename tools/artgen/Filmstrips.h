#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The knob and fader filmstrips: frames stacked top to bottom, frame 0 (the
    lowest value) at the top. */
namespace filmstrips
{
    enum class Kind
    {
        rotary,
        fader
    };

    struct Strip
    {
        const char* name;
        Kind kind;
        int frameWidth;
        int frameHeight;
        int frames;
        int scaleMarks; // marks round the arc (or beside the fader), lit up to the value
    };

    // The rotary strips mark every step of a stepped knob: the 14 tempo
    // divisions and the 32 stage counts.
    inline const std::array<Strip, 4> all { {
        { "knob", Kind::rotary, 75, 76, 65, 11 },
        { "tempo_knob", Kind::rotary, 75, 76, 14, 14 },
        { "stages_knob", Kind::rotary, 75, 76, 32, 32 },
        { "mix_fader", Kind::fader, 34, 168, 65, 11 },
    } };

    const Strip& named (const juce::String& name);

    juce::Image draw (const Strip& strip);

    /** One frame of a drawn strip, as a view into it. */
    juce::Image frame (const juce::Image& image, const Strip& strip, int index);

    /** The frame a control shows for a value from 0 to 1. */
    int frameForValue (const Strip& strip, double value);
}
