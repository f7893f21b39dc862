#pragma once

#include <tools/xdisplay/XDisplay.h>

#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

/** The real X pointer, driven from a thread of its own as another program on
    the same display would drive it: while sweeping it jumps about an area of
    the screen and across its edges every few milliseconds; told to rest, it
    goes out of the way and stays there. The framework sees every move as real
    pointer motion (enter, leave, motion over whatever lies there), arriving at
    any moment of what the message thread is doing.
*/
class PointerSweep
{
public:
    PointerSweep();
    ~PointerSweep();

    /** False on a display without the XTest extension. */
    bool isAvailable() const noexcept { return mover.isAvailable(); }

    /** Roams the area, in screen pixels, from now on. */
    void sweepOver (juce::Rectangle<int> area);

    /** Puts the pointer beyond the area's bottom-right corner and returns once
        the server has it there. */
    void rest();

    /** How many moves it has made. */
    int getMoves() const noexcept { return moves.load(); }

private:
    void run();

    xdisplay::PointerMover mover;
    std::mutex lock;
    std::condition_variable changed;
    juce::Rectangle<int> area;
    bool sweeping = false;
    int restsAsked = 0, restsDone = 0;
    bool stopped = false;
    std::atomic<int> moves { 0 };
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (PointerSweep)
};
