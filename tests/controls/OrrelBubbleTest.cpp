/*
 * Tests a text bubble that fades in and out and tells its change listeners about it, first off
 * screen and then in a desktop window. A fade-in raises the bubble's own alpha over time, while a
 * fade-out hides it at once; on the desktop JUCE's animator then leaves a fading snapshot in its
 * place, which the second fixture finds as an extra child of the window. Messages and fades both
 * need the message loop, so each test starts a fade, pumps, and then compares alpha, visibility
 * and the number of changes. Painting is checked separately, on pixels of an image.
 */
#include "ControlTestSupport.h"
#include "PaintingSupport.h"

#include <OnScreenSupport.h>
#include <TestSupport.h>
#include <controls/OrrelBubble.h>
#include <controls/OrrelLookAndFeel.h>
#include <core/ProductLook.h>

#include <optional>

namespace
{
    using testing_support::ChangeCounter;
    using testing_support::clickOn;
    using testing_support::pumpMessages;

    // Milliseconds to pump so that a fade is surely over; the on-screen test puts a fade-out at
    // about 300.
    constexpr int longerThanAFade = 450;

    // Records the repaints of the component it caches.
    struct RepaintCounter : juce::CachedComponentImage
    {
        void paint (juce::Graphics&) override {}
        // Returning true lets JUCE carry on with the repaint it was asked for; the counter only
        // watches.
        bool invalidateAll() override
        {
            ++count;
            return true;
        }
        bool invalidate (const juce::Rectangle<int>&) override
        {
            ++count;
            return true;
        }
        void releaseResources() override {}
        int count = 0;
    };

    /** A window with a bubble in it, as the about panel holds one. */
    struct OrrelBubbleTest : ::testing::Test
    {
        OrrelBubbleTest()
        {
            window.setLookAndFeel (&lookAndFeel);
            window.setSize (300, 200);
            window.addChildComponent (bubble);
            bubble.setBounds (20, 20, 200, 40);
            bubble.setText ("You are uncommonly curious!");
            bubble.addChangeListener (&changes);
        }

        ~OrrelBubbleTest() override
        {
            bubble.removeChangeListener (&changes);
            window.setLookAndFeel (nullptr);
        }

        int changesAfterPumping()
        {
            // JUCE delivers change messages asynchronously, so a count read without pumping would
            // miss the latest one.
            pumpMessages (20);
            return changes.count;
        }

        /** After a hide, a fade-in brings the bubble back fully, with its own change message. */
        void expectItFadesInAgain()
        {
            const int before = changes.count;
            bubble.fadeIn();
            EXPECT_TRUE (bubble.isVisible());
            pumpMessages (longerThanAFade);
            EXPECT_EQ (bubble.getAlpha(), 1.0f);
            EXPECT_EQ (changes.count, before + 1);
        }

        // Declared first and so destroyed last, after the window that uses it.
        orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
        juce::Component window;
        orrel::OrrelBubble bubble { 0.99f };
        ChangeCounter changes;
    };

    /** The same window put on the desktop, where fades run through a proxy image. */
    struct OnScreenBubble : OrrelBubbleTest
    {
        // These checks stand in SetUp, not in the constructor, because GoogleTest can skip a test
        // from here and its fatal assertions need a function returning void.
        void SetUp() override
        {
            if (! testing_support::hasDisplay())
                GTEST_SKIP() << "needs a display";

            onScreen.emplace (window);
            // On-screen tests start from a bubble fully faded in, so their change count already
            // stands at 1.
            bubble.fadeIn();
            pumpMessages (longerThanAFade);
            ASSERT_TRUE (bubble.isShowing());
            ASSERT_EQ (bubble.getAlpha(), 1.0f);
        }

        /** The image the animator fades in the bubble's place, if one is on screen. */
        juce::Component* proxy()
        {
            // The bubble is the only child the fixture adds, so any other child must be the
            // animator's image.
            for (auto* child : window.getChildren())
                if (child != &bubble)
                    return child;

            return nullptr;
        }

        /** Pumps until the proxy has gone, at most the given time, and returns
            how long it stayed and the lowest alpha it showed. */
        std::pair<int, float> followProxy (int milliseconds)
        {
            const auto start = juce::Time::getMillisecondCounter();
            auto lowest = 1.0f;

            // The time limit keeps a proxy that never goes from hanging the test; the caller then
            // finds it still there.
            while (proxy() != nullptr && (int) (juce::Time::getMillisecondCounter() - start) < milliseconds)
            {
                lowest = juce::jmin (lowest, proxy()->getAlpha());
                pumpMessages (5);
            }

            return { (int) (juce::Time::getMillisecondCounter() - start), lowest };
        }

        // A member of the derived fixture, so it is destroyed before the window it was given; it
        // stays empty when the test is skipped.
        std::optional<testing_support::ScopedDesktopWindow> onScreen;
    };
}

TEST_F (OrrelBubbleTest, StartsHiddenAndTransparentAndIgnoresAFadeOut)
{
    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
    EXPECT_TRUE (bubble.isAlwaysOnTop());

    bubble.fadeOut();
    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (changesAfterPumping(), 0);
}

TEST_F (OrrelBubbleTest, FadesInOverAFewHundredMilliseconds)
{
    bubble.fadeIn();
    EXPECT_TRUE (bubble.isVisible());
    EXPECT_LT (bubble.getAlpha(), 1.0f);

    pumpMessages (longerThanAFade);
    EXPECT_EQ (bubble.getAlpha(), 1.0f);
    EXPECT_EQ (changes.count, 1);
}

TEST_F (OrrelBubbleTest, HiddenOffScreenItHidesAtOnceAndComesBackLater)
{
    bubble.fadeIn();
    pumpMessages (longerThanAFade);
    ASSERT_EQ (changes.count, 1);

    // Nothing is on screen here, as when the editor is closed.
    bubble.fadeOut();
    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
    EXPECT_EQ (changesAfterPumping(), 2);
    expectItFadesInAgain();
}

TEST_F (OrrelBubbleTest, HidingDuringAFadeInStopsIt)
{
    bubble.fadeIn();
    // 100 ms leaves the fade-in part way. The longer wait after the hide would let a fade-in that
    // was still running show up in the alpha.
    pumpMessages (100);
    bubble.fadeOut();
    pumpMessages (longerThanAFade);

    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
}

TEST_F (OrrelBubbleTest, AClickDismissesIt)
{
    bubble.fadeIn();
    pumpMessages (longerThanAFade);

    bubble.mouseDown (clickOn (bubble));
    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (changesAfterPumping(), 2);
}

TEST_F (OrrelBubbleTest, RepaintsForEveryTextButOnlyForANewFont)
{
    // JUCE passes on repaints only for a visible component, so the bubble has to be shown before
    // they can be counted.
    bubble.fadeIn();
    // The bubble takes ownership of this raw pointer; setting a null image at the end of the test
    // deletes the counter.
    auto* repaints = new RepaintCounter();
    bubble.setCachedComponentImage (repaints);
    const auto before = repaints->count;

    bubble.setText ("You are uncommonly curious!");
    EXPECT_EQ (repaints->count, before + 1);

    const juce::Font font (14.0f);
    bubble.setFont (font);
    EXPECT_EQ (repaints->count, before + 2);
    // The same font again adds nothing and the count stays at before + 2, whereas the unchanged
    // text above did add a repaint.
    bubble.setFont (font);
    EXPECT_EQ (repaints->count, before + 2);

    bubble.setCachedComponentImage (nullptr);
}

TEST_F (OrrelBubbleTest, PaintsAPaleRoundedBodyWithDarkText)
{
    bubble.setFont (juce::Font (14.0f));
    const auto image = testing_support::paintInto (200, 40, [this] (juce::Graphics& g) { bubble.paint (g); });

    EXPECT_TRUE (testing_support::coloursNear (image.getPixelAt (6, 20), 0xf2d2d2d2));
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";
    EXPECT_LT (testing_support::darkestLevel (image, { 30, 5, 140, 30 }), 0x60);
}

TEST_F (OrrelBubbleTest, TakesItsTextColourThroughItsParentsButNotItsFill)
{
    window.setColour (juce::TooltipWindow::textColourId, juce::Colour (0xffff0000));
    window.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff0000ff));
    bubble.setFont (juce::Font (14.0f));

    const auto image = testing_support::paintInto (200, 40, [this] (juce::Graphics& g) { bubble.paint (g); });

    EXPECT_TRUE (testing_support::coloursNear (image.getPixelAt (6, 20), 0xf2d2d2d2)) << "the fill is the look-and-feel's";

    auto hasRedText = false;

    // A pixel counts only if it is nearly opaque, strongly red and low in green, so glyph edges
    // that blend into the grey fill are mostly left out.
    for (int y = 5; y < 35; ++y)
        for (int x = 30; x < 170; ++x)
            if (const auto pixel = image.getPixelAt (x, y); pixel.getAlpha() > 0xf0 && pixel.getRed() > 0xc0 && pixel.getGreen() < 0x60)
                hasRedText = true;

    EXPECT_TRUE (hasRedText) << "the text colour is the window's";
}

TEST_F (OnScreenBubble, AClickFadesItOutThroughAProxyImage)
{
    bubble.mouseDown (clickOn (bubble));

    // The bubble hides at once; a snapshot of it fades in its place.
    EXPECT_FALSE (bubble.isVisible());
    ASSERT_NE (proxy(), nullptr);
    EXPECT_EQ (proxy()->getBounds(), bubble.getBounds());
    // Nothing has been pumped since the click, so the snapshot still stands at full alpha.
    EXPECT_EQ (proxy()->getAlpha(), 1.0f);

    const auto [lasted, lowestAlpha] = followProxy (1000);
    EXPECT_EQ (proxy(), nullptr) << "the fade ends";
    EXPECT_GE (lasted, 250) << "over about 300 ms";
    EXPECT_GT (lowestAlpha, 0.0f);
    EXPECT_LT (lowestAlpha, 0.5f) << "fading towards transparent";

    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
    EXPECT_EQ (changesAfterPumping(), 2);
    expectItFadesInAgain();
}

TEST_F (OnScreenBubble, ASecondFadeOutLetsTheRunningFadeFinish)
{
    bubble.fadeOut();
    pumpMessages (100);
    ASSERT_NE (proxy(), nullptr);

    bubble.fadeOut();
    EXPECT_NE (proxy(), nullptr) << "the fade is not cut short";

    const auto [lasted, lowestAlpha] = followProxy (1000);
    EXPECT_EQ (proxy(), nullptr);
    // About 100 of the 300 ms have passed before the proxy is followed, so some 200 remain; 150
    // leaves a margin.
    EXPECT_GE (lasted, 150);
    EXPECT_LT (lowestAlpha, 0.5f);

    EXPECT_FALSE (bubble.isVisible());
    EXPECT_EQ (bubble.getAlpha(), 0.0f);
    // One from the fade-in in SetUp and one for each fade-out call, although the second call found
    // the bubble already hidden. A fade-out on a bubble that was never shown sends none.
    EXPECT_EQ (changesAfterPumping(), 3);
}
