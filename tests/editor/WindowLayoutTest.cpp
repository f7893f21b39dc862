/*
 * Checks the layout tables without opening a window. One test decodes the embedded pictures and
 * compares their sizes with the table; the others compare positions with written-out rectangles.
 * Positions come in two kinds: some are expected relative to a neighbouring control and so move
 * along with it, others are fixed window coordinates. A change to a fixed control therefore shows
 * in the absolute table, while a control that loses touch with its neighbour shows in the relative
 * one.
 */
#include <editor/WindowLayout.h>

#include <Driftwell2Resources.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace
{
    juce::Image decode (const juce::String& name)
    {
        int size = 0;
        // Resources are looked up by the file name with its dot turned into an underscore, so
        // "name.png" is found as "name_png".
        const auto* data = DriftwellResources::getNamedResource ((name + "_png").toRawUTF8(), size);
        // An unknown name gives a null image of size 0 x 0, so the size checks fail under the
        // trace's name instead of reading through a null pointer.
        return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
    }

    struct Placement
    {
        const char* what;
        juce::Rectangle<int> actual;
        juce::Rectangle<int> expected;
    };

    // Expected place of a caption under its control. For INVERT the button { 27, 91, 52, 43 } ends
    // at y 134, so dx -4, gap 7 and width 60 give { 23, 141, 60, 20 }.
    juce::Rectangle<int> below (const juce::Rectangle<int>& control, int dx, int gap, int width)
    {
        return { control.getX() + dx, control.getBottom() + gap, width, 20 };
    }
}

TEST (WindowLayout, EveryControlFitsTheArtworkItShows)
{
    // A knob is as large as one frame of its strip and a button as its
    // pictures over its scale: a redrawn picture must keep the table's sizes.
    std::vector<layout::Filmstrip> strips;

    for (auto* knob : layout::knobs)
        strips.push_back (knob->filmstrip);

    // A rate knob changes between these two strips as its Sync changes, so both are checked
    // whichever one the knob table names.
    strips.push_back (layout::freeRunningRate.filmstrip);
    strips.push_back (layout::tempoSyncedRate.filmstrip);

    for (auto& strip : strips)
    {
        SCOPED_TRACE (strip.name);
        const auto image = decode (strip.name);
        EXPECT_EQ (image.getWidth(), strip.frameWidth);
        // Frames are stacked downwards: 14 frames of 76 pixels need a picture 1064 pixels high.
        EXPECT_EQ (image.getHeight(), strip.frameHeight * strip.frames);
    }

    for (auto* button : layout::buttons)
    {
        // Both pictures must have the one size in the table, or the button would change its extent
        // when pressed.
        for (auto* look : { "_normal", "_down" })
        {
            SCOPED_TRACE (juce::String (button->name) + look);
            const auto image = decode (juce::String (button->name) + look);
            EXPECT_EQ (image.getWidth(), button->imageWidth);
            EXPECT_EQ (image.getHeight(), button->imageHeight);
        }
    }
}

TEST (WindowLayout, ControlsArePlacedAgainstTheirNeighbours)
{
    const auto next = layout::nextPresetButton.bounds();
    const auto box = layout::presetBox;
    const auto notifications = layout::notificationsButton.bounds();

    // The preset row adds up from left to right: the arrows end at x 242, the box spans 242 to
    // 444, and the buttons start at 445, 477 and 509. Each is 31 wide with one pixel between, so
    // the last ends at 540, inside the preset panel that ends at 541.
    const Placement placements[] {
        { "next preset", next, { 221, 23, 21, 12 } },
        { "preset box after the arrows", box, { next.getRight(), 9, 202, 25 } },
        { "save", layout::savePresetButton.bounds(), { box.getRight() + 1, 9, 31, 25 } },
        { "delete", layout::deletePresetButton.bounds(), { box.getRight() + 33, 9, 31, 25 } },
        { "randomizer", layout::randomizerButton.bounds(), { box.getRight() + 65, 9, 31, 25 } },
        { "links hot area over logo and name", layout::logoHotArea, { 0, 0, layout::productName.getWidth() + 35, 46 } },
        { "badge on the bell", layout::notificationBadge, { notifications.getX() + 12, notifications.getY() - 3, 10, 20 } },
        { "bypass", layout::bypassButton.bounds(), { 665, 12, 20, 20 } },
        { "invert", layout::invertButton.bounds(), { 27, 91, 52, 43 } },
        { "page left", layout::pageButtons[0].bounds(), { 521, 56, 50, 37 } },
        { "page linked", layout::pageButtons[2].bounds(), { 633, 57, 49, 34 } },
        { "INVERT", layout::invertCaption.bounds, below (layout::invertButton.bounds(), -4, 7, 60) },
        { "SYNC", layout::syncCaption.bounds, below (layout::syncButton.bounds(), 6, 7, 40) },
        { "PHASE", layout::phaseCaption.bounds, below (layout::phaseKnob.bounds(), 0, 9, 75) },
        { "RATE", layout::rateCaption.bounds, below (layout::rateKnob.bounds(), 0, 9, 75) },
        { "DEPTH", layout::depthCaption.bounds, below (layout::depthKnob.bounds(), 0, 9, 75) },
        { "STAGES", layout::stagesCaption.bounds, below (layout::stagesKnob.bounds(), 0, 9, 75) },
        { "FEEDBACK", layout::feedbackCaption.bounds, below (layout::feedbackKnob.bounds(), 0, 9, 75) },
        { "DRY", layout::dryCaption.bounds, below (layout::dryKnob.bounds(), -4, 6, 34) },
        { "WET", layout::wetCaption.bounds, below (layout::wetKnob.bounds(), -4, 6, 34) },
    };

    for (auto& placement : placements)
        EXPECT_EQ (placement.actual, placement.expected) << placement.what;

    // With the bell at (605, 12) the anchor is (624, 15), near the bell's right edge.
    EXPECT_EQ (layout::notificationAnchor, notifications.getPosition() + juce::Point<int> (19, 3));
}

TEST (WindowLayout, ControlsSitWhereTheDesignPutsThem)
{
    // Fixed coordinates that the relative table builds on. The shown badge keeps the corner of the
    // empty one, 605 + 12 = 617 and 12 - 3 = 9, and only its size differs. The product name's
    // width of 174 gives the links area its 174 + 35 = 209.
    const Placement placements[] {
        { "product name", layout::productName, { 35, -4, 174, 51 } },
        { "preset panel", layout::presetPanel, { 219, 8, 322, 29 } },
        { "prev preset", layout::prevPresetButton.bounds(), { 221, 9, 21, 12 } },
        { "tools panel", layout::toolsPanel, { 600, 8, 92, 29 } },
        { "notifications", layout::notificationsButton.bounds(), { 605, 12, 20, 20 } },
        { "options", layout::optionsButton.bounds(), { 635, 12, 20, 20 } },
        { "badge once given its amount", layout::notificationBadgeShown, { 617, 9, 11, 16 } },
        { "sync", layout::syncButton.bounds(), { 27, 231, 52, 43 } },
        { "waveform box", layout::waveformBox, { 247, 90, 87, 52 } },
        { "page right", layout::pageButtons[1].bounds(), { 577, 56, 50, 37 } },
        { "rate", layout::rateKnob.bounds(), { 121, 210, 75, 76 } },
        { "depth", layout::depthKnob.bounds(), { 254, 210, 75, 76 } },
        { "phase", layout::phaseKnob.bounds(), { 121, 76, 75, 76 } },
        { "stages", layout::stagesKnob.bounds(), { 401, 76, 75, 76 } },
        { "feedback", layout::feedbackKnob.bounds(), { 401, 210, 75, 76 } },
        { "dry", layout::dryKnob.bounds(), { 555, 119, 34, 168 } },
        { "wet", layout::wetKnob.bounds(), { 623, 119, 34, 168 } },
    };

    for (auto& placement : placements)
        EXPECT_EQ (placement.actual, placement.expected) << placement.what;

    EXPECT_EQ (layout::logo, juce::Rectangle<float> (5.0f, 6.0f, 32.0f, 32.0f));
}

TEST (WindowLayout, ValueBubblesSitAboveTheirKnobs)
{
    // Centred 5 pixels under the knob, then moved by its offset: 35 pixels over
    // a rotary knob's top edge, 26 over a fader's.
    const auto heightAbove = [] (const layout::Knob& knob) { return knob.topLeft.y - (knob.bounds().getBottom() + 5 + knob.bubbleOffset.y); };

    // For Rate the top is 210 and the bottom 286, so an offset of -116 puts the bubble at 286 + 5
    // - 116 = 175, which is 35 higher than the knob.
    for (auto* knob : layout::channelKnobs)
        EXPECT_EQ (heightAbove (*knob), 35) << knob->name;

    // A fader is 168 high instead of 76, so its offset must be larger: 287 + 5 - 199 = 93, 26
    // above the top at 119.
    for (auto* knob : layout::mixKnobs)
        EXPECT_EQ (heightAbove (*knob), 26) << knob->name;
}

TEST (WindowLayout, EditorLimitsAndAboutBoxFollowTheWindowSize)
{
    // Half and double of a 700 x 340 window. Both limits have the same proportions as the window,
    // so the fixed aspect ratio can reach each of them exactly.
    EXPECT_EQ (juce::Rectangle<int> (layout::minEditorWidth, layout::minEditorHeight), juce::Rectangle<int> (350, 170));
    EXPECT_EQ (juce::Rectangle<int> (layout::maxEditorWidth, layout::maxEditorHeight), juce::Rectangle<int> (1400, 680));
    // This is 700 / 340.
    EXPECT_DOUBLE_EQ (layout::aspectRatio, 2.0588235294117645);

    // The box is centred in the window-sized panel; the logo band spans y 21 to 69.
    const auto box = juce::Rectangle<int> (layout::about::boxWidth, layout::about::boxHeight).withCentre (layout::overlay.getCentre());
    // The window's centre is (350, 170); half the box's size, 120 and 160, taken from it gives the
    // corner (230, 10).
    EXPECT_EQ (box, juce::Rectangle<int> (230, 10, 240, 320));
    EXPECT_EQ (box.getY() + layout::about::logoBandTop, 21);
    EXPECT_EQ (box.getY() + layout::about::logoBandTop + layout::about::logoBandHeight, 69);
    EXPECT_EQ (layout::about::noticeRow.y, 268);
    // The notice row is measured from the top of the box, so starting at 268 it may be at most 52
    // high in a box of 320.
    EXPECT_LE (layout::about::noticeRow.y + layout::about::noticeRow.height, layout::about::boxHeight);
}
