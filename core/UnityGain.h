#pragma once

/** The value of the Dry and Wet controls that leaves the signal's level as it
    is: the gain map turns from a square law into a straight line there, both
    parameters start there, and the fader's scale marks it. */
inline constexpr double unityGainValue = 0.72;
