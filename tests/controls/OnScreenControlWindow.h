#pragma once

#include "ControlTestSupport.h"

#include <OnScreenSupport.h>
#include <TestSupport.h>
#include <controls/OrrelLookAndFeel.h>

#include <gtest/gtest.h>

#include <optional>

namespace testing_support
{
    /** A fixture's 700 x 340 window under the library's look-and-feel, with a
        padlock picture, put on the desktop for each test; the controls' menus
        open inside it. Without a display the tests skip. A fixture adds its
        controls before SetUp puts the window on screen. */
    struct OnScreenControlWindow : ::testing::Test
    {
        OnScreenControlWindow()
        {
            window.setLookAndFeel (&lookAndFeel);
            window.setSize (700, 340);
        }

        ~OnScreenControlWindow() override
        {
            window.setLookAndFeel (nullptr);
        }

        void SetUp() override
        {
            if (! hasDisplay())
                GTEST_SKIP() << "needs a display";

            onScreen.emplace (window);
        }

        void TearDown() override
        {
            juce::PopupMenu::dismissAllActiveMenus();
            pumpMessages (20);
            onScreen.reset();
        }

        orrel::OrrelLookAndFeel lookAndFeel { productWithPadlocks ({ makeFilmstrip (1, 64, 64), {}, {} }) };
        juce::Component window;
        std::optional<ScopedDesktopWindow> onScreen;
    };
}
