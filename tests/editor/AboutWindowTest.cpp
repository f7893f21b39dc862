/*
 * Drives an AboutWindow panel through its opening, its clicks and its closing, and checks its
 * layout and painting. The base fixture puts the panel into a plain window component and hands
 * mouse events straight to it, which needs no display; the on-screen fixture adds a desktop window
 * and real input for the same panel. Fades advance only while messages are pumped, and a click on
 * the still transparent panel does not close it, so most tests open it fully before clicking.
 */
#include <OnScreenSupport.h>
#include <TestSupport.h>
#include <controls/ControlTestSupport.h>
#include <controls/OrrelBubble.h>
#include <controls/OrrelLookAndFeel.h>
#include <controls/PaintingSupport.h>
#include <core/ProductLook.h>
#include <editor/AboutWindow.h>
#include <editor/WindowLayout.h>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>

namespace
{
    using testing_support::pumpMessages;

    // Both waits have to stay longer than the fades they cover, or the checks after them would
    // meet a half-faded component.
    constexpr int longerThanAFade = 150;
    constexpr int longerThanABubbleFade = 450;

    // In the 700 x 340 window: the middle of the logo band, a credit line below
    // it, and a point outside the box.
    const juce::Point<float> onTheLogo { 350.0f, 45.0f };
    const juce::Point<float> onACredit { 350.0f, 160.0f };
    const juce::Point<float> outsideTheBox { 60.0f, 60.0f };

    /** The plug-in window's part: the panel covers the whole window, hidden
        until it is shown, under the product's look-and-feel. */
    struct AboutWindowTest : ::testing::Test
    {
        // The look-and-feel is set on the window alone; the panel and its children inherit it
        // through their parent.
        AboutWindowTest()
        {
            window.setLookAndFeel (&lookAndFeel);
            window.setSize (layout::width, layout::height);
            window.addChildComponent (about);
            about.setBounds (layout::overlay);
        }

        ~AboutWindowTest() override { window.setLookAndFeel (nullptr); }

        // Calls the panel's handler directly, without hit testing or a mouse release. The panel
        // therefore has to act on the press alone.
        void click (juce::Point<float> at)
        {
            about.mouseDown (testing_support::mouseEvent (about, at, juce::ModifierKeys::leftButtonModifier, 1, at));
        }

        void clickTimes (int times, juce::Point<float> at)
        {
            for (int i = 0; i < times; ++i)
                click (at);
        }

        /** Shows the panel and lets its fade-in end. */
        void showFully()
        {
            // The panel starts at an alpha of 0 and needs pumped messages to reach 1. A failed
            // assertion here ends this helper, not the test that called it.
            about.show();
            pumpMessages (longerThanAFade);
            ASSERT_TRUE (about.isVisible());
            ASSERT_EQ (about.getAlpha(), 1.0f);
        }

        // Finds children by type in their stacking order, back to front, which is the order they
        // were added in when none is moved. The row test relies on that order.
        template <typename Child>
        std::vector<Child*> children()
        {
            std::vector<Child*> found;

            for (auto* child : about.getChildren())
                if (auto* c = dynamic_cast<Child*> (child))
                    found.push_back (c);

            return found;
        }

        orrel::OrrelBubble& bubble() { return *children<orrel::OrrelBubble>().at (0); }

        // Declared before the window and the panel, so it is destroyed after them and outlives the
        // components that use it.
        orrel::OrrelLookAndFeel lookAndFeel { driftwell::lookAndFeelProduct() };
        juce::Component window;
        AboutWindow about;
    };
}

TEST_F (AboutWindowTest, StartsHiddenInFrontOfItsSiblings)
{
    EXPECT_FALSE (about.isVisible());
    EXPECT_TRUE (about.isAlwaysOnTop());

    // Added after the panel, the control would normally end up in front. The panel stays last, and
    // so frontmost, because it is always on top.
    juce::Component control;
    window.addAndMakeVisible (control);
    EXPECT_EQ (window.getIndexOfChildComponent (&about), window.getNumChildComponents() - 1);
}

TEST_F (AboutWindowTest, PlacesItsTextsRowByRowInTheMiddleBox)
{
    showFully();

    struct Row
    {
        juce::String text;
        juce::Rectangle<int> bounds;
        float fontHeight;
        bool bold;
    };

    // All rows share the box's left edge and width: 240 pixels centred in 700 gives x = (700 -
    // 240) / 2 = 230.
    const Row rows[] {
        { "Driftwell 2", { 230, 83, 240, 20 }, 16.0f, true },
        { "Version 2.1.1 (64-bit)", { 230, 103, 240, 20 }, 12.0f, false },
        { "Design and sound", { 230, 135, 240, 22 }, 14.0f, true },
        { "Velmora", { 230, 151, 240, 22 }, 14.0f, false },
        { "Framework", { 230, 180, 240, 22 }, 14.0f, true },
        { "JUCE", { 230, 196, 240, 22 }, 14.0f, false },
        { "Typeface", { 230, 225, 240, 22 }, 14.0f, true },
        { "Open Sans", { 230, 241, 240, 22 }, 14.0f, false },
        { "Copyright 2025 Velmora.\nAll rights reserved.", { 230, 278, 240, 42 }, 14.0f, false },
    };

    const auto labels = children<juce::Label>();
    // Stops the test when the counts differ, since the loop uses the label index to read the rows.
    ASSERT_EQ (labels.size(), std::size (rows));

    for (size_t i = 0; i < labels.size(); ++i)
    {
        auto& label = *labels[i];
        const auto& row = rows[i];
        SCOPED_TRACE (row.text);

        EXPECT_EQ (label.getText(), row.text);
        EXPECT_EQ (label.getBounds(), row.bounds);
        EXPECT_EQ (label.getFont().getHeight(), row.fontHeight);
        EXPECT_EQ (label.getFont().isBold(), row.bold);
        EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
        EXPECT_TRUE (label.isVisible());
        // Both start as true, so the check passes only if the call sets both to false.
        bool clicks = true, childClicks = true;
        label.getInterceptsMouseClicks (clicks, childClicks);
        EXPECT_FALSE (clicks || childClicks) << "clicks on a text reach the panel";
    }

    EXPECT_EQ (bubble().getBounds(), juce::Rectangle<int> (245, 87, 210, 40));
    EXPECT_FALSE (bubble().isVisible());
    EXPECT_EQ (bubble().getText(), "You are uncommonly curious!");
}

TEST_F (AboutWindowTest, PaintsALightRoundedBoxWithTheLogoInTheLabelColour)
{
    showFully();
    // The window itself paints nothing, so pixels outside the panel's box stay fully transparent
    // and an alpha of 0 marks the box's edges.
    const auto image = testing_support::paintComponent (window);

    EXPECT_TRUE (testing_support::coloursNear (image.getPixelAt (240, 72), 0xf2d2d2d2)) << "the box";
    EXPECT_EQ (image.getPixelAt (229, 100).getAlpha(), 0) << "the window shows left of the box";
    EXPECT_EQ (image.getPixelAt (471, 100).getAlpha(), 0) << "and right of it";
    EXPECT_EQ (image.getPixelAt (350, 9).getAlpha(), 0) << "and above it";
    EXPECT_LT (image.getPixelAt (231, 11).getAlpha(), 0x40) << "rounded corner";
    EXPECT_TRUE (testing_support::coloursNear (image.getPixelAt (230, 100), 0x39969696, 12)) << "half of the outline outside the fill";

    // The logo's ring is fitted into the 48-pixel band centred in the box (x 326
    // to 374, y 21 to 69); its left side runs about 2 to 6 pixels in.
    EXPECT_TRUE (testing_support::coloursNear (image.getPixelAt (330, 45), 0xff202020, 8)) << "the look-and-feel's label colour";
    EXPECT_TRUE (testing_support::coloursNear (image.getPixelAt (322, 45), 0xf2d2d2d2)) << "nothing left of the band's middle square";
}

TEST_F (AboutWindowTest, LogoClicksBringUpTheBubbleAndChangeItsText)
{
    showFully();

    // The bubble's text after each click; a count missing here changes nothing.
    const std::map<int, juce::String> changes {
        { 6, "Look behind you,\na Three-Headed Monkey!" },
        { 8, "Banana Hammock." },
        { 10, "What happens if you\nclick it 42 times?" },
        { 38, "The answer is..." },
        { 42, "42" },
    };

    // Carried from click to click: clicks 4 and 5 show this opening text, click 7 still shows the
    // one from click 6, and clicks 43 to 50 keep the last.
    juce::String expected = "You are uncommonly curious!";

    for (int count = 1; count <= 50; ++count)
    {
        click (onTheLogo);
        SCOPED_TRACE (count);

        if (const auto change = changes.find (count); change != changes.end())
            expected = change->second;

        // Visibility counts from the fourth click on, without waiting for the bubble's fade.
        EXPECT_EQ (bubble().isVisible(), count >= 4);
        EXPECT_EQ (bubble().getText(), expected);
        EXPECT_TRUE (about.isVisible());
    }
}

TEST_F (AboutWindowTest, TheLogoBandCountsUpToItsEdgesAndAnyOtherClickCloses)
{
    struct Case
    {
        juce::Point<float> at;
        bool closes;
    };

    // The band runs from x 230 to 470 and y 21 to 69 with both ends included. One pixel further
    // out, at x 229 or y 20 or 70, the click closes the panel.
    const Case cases[] {
        { { 230.0f, 21.0f }, false },
        { { 470.0f, 69.0f }, false },
        { { 229.0f, 45.0f }, true },
        { { 350.0f, 70.0f }, true },
        { { 350.0f, 20.0f }, true },
        { onACredit, true },
        { { 350.0f, 95.0f }, true }, // the product name
        { outsideTheBox, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.at.toString());
        // Opens the panel again after a closing case and also works when the previous case left it
        // open.
        showFully();

        click (c.at);
        EXPECT_EQ (about.isVisible(), ! c.closes);
    }
}

TEST_F (AboutWindowTest, ReopeningStartsTheCountAgainAndHidesTheBubble)
{
    showFully();
    clickTimes (6, onTheLogo);
    pumpMessages (longerThanABubbleFade);
    ASSERT_TRUE (bubble().isVisible());
    click (onACredit);
    ASSERT_FALSE (about.isVisible());

    showFully();
    EXPECT_FALSE (bubble().isVisible());
    EXPECT_EQ (bubble().getText(), "You are uncommonly curious!");

    // The count restarts with each opening: these are clicks 7 to 9 in total but 1 to 3 since
    // reopening, so the bubble appears with the next one.
    clickTimes (3, onTheLogo);
    EXPECT_FALSE (bubble().isVisible()) << "three clicks since reopening";
    click (onTheLogo);
    EXPECT_TRUE (bubble().isVisible());
}

TEST_F (AboutWindowTest, AClickOnTheBubbleHidesOnlyTheBubble)
{
    showFully();
    clickTimes (4, onTheLogo);
    pumpMessages (longerThanABubbleFade);
    ASSERT_TRUE (bubble().isVisible());

    // As the panel hears it through its listener on the bubble.
    const juce::Point<float> inTheBubble { 100.0f, 20.0f };
    // The event names the bubble as its source and has a position relative to it. Read as a panel
    // position, (100, 20) would lie left of the box and close the panel, so the source has to be
    // checked first.
    about.mouseDown (testing_support::mouseEvent (about, inTheBubble, juce::ModifierKeys::leftButtonModifier, 1, inTheBubble, &bubble()));

    EXPECT_FALSE (bubble().isVisible());
    EXPECT_TRUE (about.isVisible());
}

TEST_F (AboutWindowTest, StaysWhileItIsStillFullyTransparent)
{
    about.show();
    ASSERT_EQ (about.getAlpha(), 0.0f);

    // At an alpha of 0 a click that would otherwise close the panel is ignored; the same click
    // works once the fade-in is over.
    click (outsideTheBox);
    EXPECT_TRUE (about.isVisible());

    pumpMessages (longerThanAFade);
    EXPECT_EQ (about.getAlpha(), 1.0f);
    click (outsideTheBox);
    EXPECT_FALSE (about.isVisible());
}

TEST_F (AboutWindowTest, FollowsTheSizeItIsGiven)
{
    about.setBounds (0, 0, 1000, 400);
    about.show();

    // The contents stay centred: 300 pixels more width and 60 more height move them by 150 and 30,
    // so the first label goes from (230, 83) to (380, 113).
    EXPECT_EQ (children<juce::Label>().at (0)->getBounds(), juce::Rectangle<int> (380, 113, 240, 20));
    EXPECT_EQ (bubble().getBounds(), juce::Rectangle<int> (395, 117, 210, 40));
}

//==============================================================================
namespace
{
    /** The window on the desktop, where the panel's fades run through a proxy
        image and clicks come through the framework's own dispatch. */
    struct OnScreenAboutWindow : AboutWindowTest
    {
        void SetUp() override
        {
            if (! testing_support::hasDisplay())
                GTEST_SKIP() << "needs a display";

            // The window goes onto the desktop before the input is attached to it, and TearDown
            // undoes this in reverse. After a skip both are empty and resetting them does nothing.
            onScreen.emplace (window);
            input.emplace (window);
        }

        void TearDown() override
        {
            input.reset();
            onScreen.reset();
        }

        /** The snapshot the animator fades in the panel's place, if one is there. */
        juce::Component* proxy()
        {
            // The panel is the only child this fixture adds to the window, so any other child must
            // be the animator's snapshot.
            for (auto* child : window.getChildren())
                if (child != &about)
                    return child;

            return nullptr;
        }

        std::optional<testing_support::ScopedDesktopWindow> onScreen;
        std::optional<testing_support::PeerInput> input;
    };
}

TEST_F (OnScreenAboutWindow, FadesInAndOutWithinAFewFrames)
{
    about.show();
    EXPECT_TRUE (about.isShowing());
    EXPECT_EQ (about.getAlpha(), 0.0f);
    pumpMessages (longerThanAFade);
    EXPECT_EQ (about.getAlpha(), 1.0f);

    click (onACredit);

    // The panel hides at once; its snapshot fades in its place.
    EXPECT_FALSE (about.isVisible());
    // Stops the test here if there is no snapshot, because the next line dereferences it.
    ASSERT_NE (proxy(), nullptr);
    EXPECT_EQ (proxy()->getBounds(), about.getBounds());

    pumpMessages (longerThanAFade);
    EXPECT_EQ (proxy(), nullptr) << "the fade has ended";
    EXPECT_FALSE (about.isVisible());

    showFully();
    EXPECT_TRUE (about.isShowing()) << "and it opens again";
}

TEST_F (OnScreenAboutWindow, RealClicksCountOnTheLogoAndOnTheBubbleHideOnlyTheBubble)
{
    showFully();

    for (int i = 0; i < 4; ++i)
    {
        input->pause();
        input->click (onTheLogo);
    }

    pumpMessages (longerThanABubbleFade);
    ASSERT_TRUE (bubble().isShowing());
    ASSERT_EQ (bubble().getAlpha(), 1.0f);

    input->pause();
    // The panel covers the whole window, so the bubble's bounds also hold as window positions. Its
    // centre, (350, 107), lies below the logo band, where a click reaching the panel itself would
    // close it.
    input->click (bubble().getBounds().getCentre().toFloat());
    EXPECT_FALSE (bubble().isVisible());
    EXPECT_TRUE (about.isShowing());

    pumpMessages (longerThanABubbleFade);
    EXPECT_TRUE (about.isShowing()) << "the panel stays";

    input->pause();
    input->click (outsideTheBox);
    EXPECT_FALSE (about.isVisible());
}
