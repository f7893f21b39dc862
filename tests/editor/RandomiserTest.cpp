/*
 * Checks what one call of randomizeControls does to a window's worth of controls, and how
 * drawValue spreads its results. A second generator with the same seed replays the draws in the
 * expected order, knobs first, then toggles, then waveform parameters, so that each control's
 * value can be predicted. Locked controls must take no draw, which shows in both generators giving
 * the same next number at the end. The fixture also records events, as toggles tell their
 * listeners during the call and knobs after it.
 */
#include <TestSupport.h>
#include <controls/ControlTestSupport.h>
#include <editor/Randomiser.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
    using namespace testing_support;

    constexpr int numKnobs = 12;
    constexpr int numToggles = 5;
    constexpr float untouched = 0.5f;

    /** Twelve knobs, five toggles and two waveform parameters as the window
        holds them; knob 0 steps in 14 positions as a tempo-synced Rate knob. */
    struct RandomiserTest : ::testing::Test
    {
        RandomiserTest()
        {
            for (int i = 0; i < numKnobs; ++i)
            {
                // The host hands back a reference to the parameter, and the knob attaches to that.
                // With 0x7fffffff steps a drawn hundredth such as 0.37 is kept as it is, while
                // knob 0 moves it to a step.
                auto& parameter = host.add (std::make_unique<FakeParameter> ("Knob " + juce::String (i), untouched, i == 0 ? 14 : 0x7fffffff));
                knobs.add (new orrel::OrrelKnob());
                knobs.getLast()->attachToParameter (&parameter, makeFilmstrip (65, 75, 76), 65, 0, 0);
                knobs.getLast()->addListener (&knobEvents);
                knobList.add (knobs.getLast());
            }

            for (int i = 0; i < numToggles; ++i)
            {
                toggles.add (new orrel::OrrelButton());
                toggles.getLast()->addListener (&clicks);
                toggleList.add (toggles.getLast());
            }

            for (auto& parameter : waveformParameters)
                parameter = &host.add (std::make_unique<FakeParameter> ("Waveform", 0.0f));
        }

        std::array<randomiser::WaveformTarget, 2> waveforms() const
        {
            return { { { &selectors[0], waveformParameters[0] }, { &selectors[1], waveformParameters[1] } } };
        }

        // Fourteen positions leave thirteen intervals. A value of 0.30 is 3.9 intervals, rounds to
        // 4 and becomes 4/13, about 0.308.
        static float snapToFourteenSteps (float value)
        {
            const auto interval = 1.0 / 13.0;
            return (float) (interval * std::floor (value / interval + 0.5));
        }

        FakeParameterHost host;
        juce::OwnedArray<orrel::OrrelKnob> knobs;
        juce::OwnedArray<orrel::OrrelButton> toggles;
        juce::Array<orrel::OrrelKnob*> knobList;
        juce::Array<orrel::OrrelButton*> toggleList;
        std::array<orrel::RandomLockFlags, 2> selectors;
        std::array<FakeParameter*, 2> waveformParameters {};
        SliderRecorder knobEvents;
        ClickCounter clicks;
    };

    TEST_F (RandomiserTest, UnlockedControlsTakeTheDrawsInOrder)
    {
        struct Case
        {
            int knobLocks; // bit i locks knob i
            int toggleLocks; // bit i locks toggle i; bit 0 is Bypass
            int waveformLocks; // bit c locks the selector of channel c
        };

        // The fourth row, for example, locks the even knobs, toggles 0, 1 and 3 and the first
        // selector, so the run takes six floats, two bools and one more float. The second row
        // locks everything and must draw nothing.
        const Case cases[] {
            { 0x000, 0x01, 0x0 },
            { 0xfff, 0x1f, 0x3 },
            { 0xfff, 0x1f, 0x0 },
            { 0x555, 0x0b, 0x1 },
            { 0x800, 0x11, 0x2 },
            { 0x000, 0x00, 0x0 },
        };

        for (const auto& c : cases)
        {
            for (int i = 0; i < numKnobs; ++i)
            {
                knobs[i]->randomLocked = (c.knobLocks >> i) & 1;
                knobs[i]->setValue (untouched, juce::dontSendNotification);
            }

            for (int i = 0; i < numToggles; ++i)
            {
                toggles[i]->locked = (c.toggleLocks >> i) & 1;
                // Every toggle starts off, and without a notification, so each one drawn as on
                // makes exactly one click.
                toggles[i]->setToggleState (false, juce::dontSendNotification);
            }

            for (int channel = 0; channel < 2; ++channel)
            {
                selectors[(size_t) channel].randomLocked = (c.waveformLocks >> channel) & 1;
                waveformParameters[(size_t) channel]->setValue (untouched);
            }

            const auto seed = (juce::int64) (c.knobLocks * 131 + c.toggleLocks * 7 + c.waveformLocks);
            juce::Random random (seed);
            juce::Random twin (seed);
            clicks.count = 0;

            randomiser::randomizeControls (random, knobList, toggleList, waveforms());

            // Each call advances the twin, so it may run just for unlocked controls. A raw 0.5678
            // becomes 0.56.
            const auto draw = [&twin] { return std::floor (twin.nextFloat() * 100.0f) / 100.0f; };
            const auto where = "locks " + juce::String::toHexString (c.knobLocks) + " " + juce::String::toHexString (c.toggleLocks) + " " + juce::String (c.waveformLocks);

            for (int i = 0; i < numKnobs; ++i)
            {
                auto expected = knobs[i]->randomLocked ? untouched : draw();

                // Snapping applies to a locked knob 0 as well: 0.5 lies between 6/13 and 7/13, so
                // the knob cannot hold it.
                if (i == 0)
                    expected = snapToFourteenSteps (expected);

                EXPECT_FLOAT_EQ ((float) knobs[i]->getValue(), expected) << where << ", knob " << i;
            }

            int expectedClicks = 0;

            for (int i = 0; i < numToggles; ++i)
            {
                const auto expected = toggles[i]->locked ? false : twin.nextBool();
                expectedClicks += expected ? 1 : 0;
                EXPECT_EQ (toggles[i]->getToggleState(), expected) << where << ", toggle " << i;
            }

            // A state that changes reaches the listeners before the randomiser returns.
            EXPECT_EQ (clicks.count, expectedClicks) << where;

            for (int channel = 0; channel < 2; ++channel)
            {
                const auto expected = selectors[(size_t) channel].randomLocked ? untouched : draw();
                EXPECT_EQ (waveformParameters[(size_t) channel]->getValue(), expected) << where << ", waveform " << channel;
            }

            // Nothing more was drawn than the unlocked controls took.
            EXPECT_EQ (random.nextInt(), twin.nextInt()) << where;
        }
    }

    TEST_F (RandomiserTest, KnobChangesReachTheirListenersLater)
    {
        juce::Array<double> before;

        for (auto* knob : knobs)
            before.add (knob->getValue());

        juce::Random random (7);
        randomiser::randomizeControls (random, knobList, toggleList, waveforms());
        EXPECT_EQ (knobEvents.events.size(), 0);

        int changed = 0;

        // A draw can land on the value a knob already had, which sends no event, so the changes
        // are counted instead of assuming twelve.
        for (int i = 0; i < numKnobs; ++i)
            changed += knobs[i]->getValue() != before[i] ? 1 : 0;

        // Running the message loop delivers the waiting knob notifications. The check above zero
        // keeps the comparison after it from passing with no events at all.
        pumpMessages (50);
        EXPECT_GT (changed, 0);
        EXPECT_EQ (knobEvents.events.size(), changed);
    }

    TEST (RandomiserDrawTest, DrawsAreHundredthsBelowOne)
    {
        juce::Random random (12345);
        std::array<bool, 100> seen {};

        // About 200 draws fall on each of the 100 values, so a gap in seen points to a value that
        // is not being reached. The fixed seed makes the outcome repeatable.
        for (int i = 0; i < 20000; ++i)
        {
            const auto value = randomiser::drawValue (random);
            // Rounding recovers the whole number of hundredths, and the exact comparison below
            // then demands the very float that dividing it by 100 gives.
            const auto hundredths = (int) std::lround (value * 100.0f);

            ASSERT_GE (hundredths, 0);
            ASSERT_LE (hundredths, 99);
            ASSERT_EQ (value, (float) hundredths / 100.0f);
            seen[(size_t) hundredths] = true;
        }

        EXPECT_TRUE (std::all_of (seen.begin(), seen.end(), [] (bool s) { return s; }));
    }
}
