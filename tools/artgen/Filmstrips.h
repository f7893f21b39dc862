#pragma once

#include <editor/WindowLayout.h>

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

    /** A strip of the window's layout, with the way it is drawn. */
    struct Strip : layout::Filmstrip
    {
        Kind kind;
        int scaleMarks; // marks round the arc (or beside the fader), lit up to the value
    };

    // The rotary strips mark every step of a stepped knob: the 14 tempo
    // divisions and the 32 stage counts.
    inline const std::array<Strip, 4> all { {
        { layout::knobFilmstrip, Kind::rotary, 11 },
        { layout::tempoFilmstrip, Kind::rotary, 14 },
        { layout::stagesFilmstrip, Kind::rotary, 32 },
        { layout::mixFilmstrip, Kind::fader, 11 },
    } };

    const Strip& named (const juce::String& name);

    juce::Image draw (const Strip& strip);

    /** One frame of a drawn strip, as a view into it. */
    juce::Image frame (const juce::Image& image, const Strip& strip, int index);

    /** The frame a control shows for a value from 0 to 1. */
    int frameForValue (const Strip& strip, double value);
}
