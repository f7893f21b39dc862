/*
 * Moves the pointer from a worker thread that lives as long as the object. sweepOver() and rest()
 * leave their requests under the lock and signal; run() picks them up and does the moving. Callers
 * and worker wait on the same condition variable, hence notify_all.
 */
#include "PointerSweep.h"

#include <chrono>

namespace
{
    constexpr auto stepInterval = std::chrono::milliseconds (2);

    /** How far past the area's edges a sweep goes, and where a rest lies. */
    constexpr int margin = 12;
    constexpr int restDistance = 150;
}

PointerSweep::PointerSweep()
    : thread ([this] { run(); })
{
}

PointerSweep::~PointerSweep()
{
    {
        const std::lock_guard<std::mutex> held (lock);
        stopped = true;
    }

    changed.notify_all();
    thread.join();
}

void PointerSweep::sweepOver (juce::Rectangle<int> newArea)
{
    {
        const std::lock_guard<std::mutex> held (lock);
        area = newArea;
        sweeping = true;
    }

    changed.notify_all();
}

void PointerSweep::rest()
{
    std::unique_lock<std::mutex> held (lock);
    sweeping = false;
    // The count is this call's ticket: the wait ends once restsDone reaches it, or when the object
    // is stopping.
    const auto asked = ++restsAsked;
    changed.notify_all();
    changed.wait (held, [this, asked] { return restsDone >= asked || stopped; });
}

void PointerSweep::run()
{
    juce::Random random (11);
    std::unique_lock<std::mutex> held (lock);

    while (! stopped)
    {
        if (sweeping)
        {
            const auto roamed = area.expanded (margin);
            // nextInt needs a positive bound, hence the 1. For an area starting at x = 5, roamed
            // starts at -7, and the clamp below lifts negative results to 0.
            const auto x = roamed.getX() + random.nextInt (juce::jmax (1, roamed.getWidth()));
            const auto y = roamed.getY() + random.nextInt (juce::jmax (1, roamed.getHeight()));

            held.unlock();
            mover.moveTo (juce::jmax (0, x), juce::jmax (0, y));
            ++moves;
            std::this_thread::sleep_for (stepInterval);
            held.lock();
        }
        else if (restsDone < restsAsked)
        {
            // Noted before unlocking, so a rest asked for during the move stays pending and gets a
            // pass of its own.
            const auto asked = restsAsked;
            const auto restingPlace = area.getBottomRight() + juce::Point<int> (restDistance, restDistance);

            held.unlock();
            mover.moveTo (restingPlace.x, restingPlace.y);
            held.lock();

            restsDone = asked;
            changed.notify_all();
        }
        else
        {
            // Needs no predicate, as the loop tests every request again after a wake.
            changed.wait (held);
        }
    }
}
