#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

/** What all processors of the process share: the decoded window background.
    The record lives while at least one processor holds it and is decoded again
    by the next processor after the last one has gone. */
struct SharedData
{
    SharedData();

    static std::shared_ptr<SharedData> getInstance();

    juce::Image background;
};
