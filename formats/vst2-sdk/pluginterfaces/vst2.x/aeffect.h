/*
    VST2 interface for JUCE's VST2 wrapper, taken from Debian's FST headers (GPL-3+).

    FST declares VstSpeakerArrangement with a flexible array of speakers, while
    JUCE sizes and fills the struct for eight of them; with the flexible array
    the wrapper writes past what it allocated. The struct is re-declared here
    with eight speakers, as JUCE expects.
*/
#pragma once

#define FST2VST 1
#define FST_DONT_DEPRECATE_UNKNOWN 1
#define VstSpeakerArrangement FstFlexibleSpeakerArrangement
#if defined(__GNUC__)
    #pragma GCC diagnostic push
    #pragma GCC diagnostic ignored "-Wcpp"
#endif
#include <pluginterfaces/fst/fst.h>
#if defined(__GNUC__)
    #pragma GCC diagnostic pop
#endif
#undef VstSpeakerArrangement

struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
};
