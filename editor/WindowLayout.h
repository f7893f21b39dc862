#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Every place and size of the plug-in window, in logical pixels of its 700 x 340
    surface before the editor's scale. The window puts its controls here, and
    the artwork generator draws the pictures and the contact sheet from the same
    numbers, so the artwork and the controls cannot drift apart.

    It needs juce_graphics only, so that the generator can read it too.
*/
namespace layout
{
    inline constexpr int width = 700;
    inline constexpr int height = 340;
    inline const juce::Rectangle<int> window { 0, 0, width, height };

    //==============================================================================
    // The editor shows the window at one uniform scale, within these limits and
    // always at the window's aspect ratio.
    inline constexpr double minScale = 0.5;
    inline constexpr double maxScale = 2.0;
    inline constexpr double aspectRatio = (double) width / (double) height;
    inline constexpr int minEditorWidth = (int) (width * minScale);
    inline constexpr int minEditorHeight = (int) (height * minScale);
    inline constexpr int maxEditorWidth = (int) (width * maxScale);
    inline constexpr int maxEditorHeight = (int) (height * maxScale);

    /** The editor's width (x) and height (y) at a scale: the window's, each
        truncated toward zero. */
    inline juce::Point<int> editorSizeAt (double scale)
    {
        return { (int) (scale * width), (int) (scale * height) };
    }

    //==============================================================================
    /** A picture of frames stacked top to bottom, frame 0 (the lowest value) at
        the top. */
    struct Filmstrip
    {
        const char* name; // the picture's file stem in resources/images
        int frameWidth;
        int frameHeight;
        int frames;
    };

    inline constexpr Filmstrip knobFilmstrip { "knob", 75, 76, 65 };
    inline constexpr Filmstrip tempoFilmstrip { "tempo_knob", 75, 76, 14 };
    inline constexpr Filmstrip stagesFilmstrip { "stages_knob", 75, 76, 32 };
    inline constexpr Filmstrip mixFilmstrip { "mix_fader", 34, 168, 65 };

    /** A knob shows one frame of its filmstrip at its top-left corner. */
    struct Knob
    {
        const char* name; // the short name its popups show
        juce::Point<int> topLeft;
        Filmstrip filmstrip;

        /** Where the value bubble goes, from its place centred under the knob. */
        juce::Point<int> bubbleOffset;

        juce::Rectangle<int> bounds() const { return { topLeft.x, topLeft.y, filmstrip.frameWidth, filmstrip.frameHeight }; }
    };

    // The value bubbles sit over the knobs: 35 pixels above a rotary knob's top
    // edge, 26 above a fader's.
    inline constexpr juce::Point<int> rotaryBubbleOffset { 1, -40 - knobFilmstrip.frameHeight };
    inline constexpr juce::Point<int> faderBubbleOffset { -2, -31 - mixFilmstrip.frameHeight };
    inline constexpr int knobPopupDistance = 10;
    inline constexpr int knobPopupArrowLength = -1;

    // Both channels' knobs share these places; the page shows one channel's.
    inline constexpr Knob rateKnob { "Rate", { 121, 210 }, knobFilmstrip, rotaryBubbleOffset };
    inline constexpr Knob depthKnob { "Depth", { 254, 210 }, knobFilmstrip, rotaryBubbleOffset };
    inline constexpr Knob phaseKnob { "Phase", { 121, 76 }, knobFilmstrip, rotaryBubbleOffset };
    inline constexpr Knob stagesKnob { "Stages", { 401, 76 }, stagesFilmstrip, rotaryBubbleOffset };
    inline constexpr Knob feedbackKnob { "Feedback", { 401, 210 }, knobFilmstrip, rotaryBubbleOffset };
    inline constexpr Knob dryKnob { "Dry", { 555, 119 }, mixFilmstrip, faderBubbleOffset };
    inline constexpr Knob wetKnob { "Wet", { 623, 119 }, mixFilmstrip, faderBubbleOffset };

    /** A channel's knobs in the order the window lists them, then the two faders. */
    inline constexpr std::array<const Knob*, 5> channelKnobs { &rateKnob, &depthKnob, &phaseKnob, &stagesKnob, &feedbackKnob };
    inline constexpr std::array<const Knob*, 2> mixKnobs { &dryKnob, &wetKnob };
    inline constexpr std::array<const Knob*, 7> knobs { &rateKnob, &depthKnob, &phaseKnob, &stagesKnob, &feedbackKnob, &dryKnob, &wetKnob };

    /** The Rate knob's two faces: a free-running rate, or one of the 14 tempo
        divisions when its Sync is on. Both keep the knob's place. */
    struct RateMode
    {
        Filmstrip filmstrip;
        double interval;
    };

    inline constexpr RateMode freeRunningRate { knobFilmstrip, 0.001 };
    inline constexpr RateMode tempoSyncedRate { tempoFilmstrip, 1.0 / 13.0 };
    inline constexpr int rateKnobLabelHeight = 16;

    /** What a page shows: the left channel's controls, or the right channel's,
        and which Rate knobs follow their Sync on it (0 left, 1 right, 2 both). */
    struct Page
    {
        bool showsLeft;
        bool showsRight;
        int rateKnobs;
    };

    inline constexpr std::array<Page, 3> pages { {
        { true, false, 0 },
        { false, true, 1 },
        { true, false, 2 }, // linked: the left controls drive both channels
    } };

    //==============================================================================
    /** A button that shows its pictures at their size divided by the scale: the
        top-bar pictures are drawn at twice the size they are shown at. */
    struct Button
    {
        const char* name; // file stem of the pictures: <name>_normal.png and <name>_down.png
        juce::Point<int> topLeft;
        int imageWidth;
        int imageHeight;
        int imageScale;

        juce::Rectangle<int> bounds() const { return { topLeft.x, topLeft.y, imageWidth / imageScale, imageHeight / imageScale }; }
    };

    // The top bar: the logo and the product name, the preset row on its panel,
    // and the notifications, options and bypass buttons on theirs.
    inline const juce::Rectangle<float> logo { 5.0f, 6.0f, 32.0f, 32.0f };
    inline const juce::Rectangle<int> productName { 35, -4, 174, 51 };

    /** The invisible button over the logo and the name that opens the links menu. */
    inline const juce::Rectangle<int> logoHotArea { 0, 0, 209, 46 };

    inline const juce::Rectangle<int> presetPanel { 219, 8, 322, 29 };
    inline constexpr Button prevPresetButton { "prev_preset", { 221, 9 }, 42, 24, 2 };
    inline constexpr Button nextPresetButton { "next_preset", { 221, 23 }, 42, 24, 2 };
    inline const juce::Rectangle<int> presetBox { 242, 9, 202, 25 };
    inline constexpr Button savePresetButton { "save", { 445, 9 }, 62, 50, 2 };
    inline constexpr Button deletePresetButton { "delete", { 477, 9 }, 62, 50, 2 };
    inline constexpr Button randomizerButton { "randomizer", { 509, 9 }, 62, 50, 2 };

    inline const juce::Rectangle<int> toolsPanel { 600, 8, 92, 29 };
    inline constexpr Button notificationsButton { "notifications", { 605, 12 }, 40, 40, 2 };
    inline constexpr Button optionsButton { "options", { 635, 12 }, 40, 40, 2 };
    inline constexpr Button bypassButton { "bypass", { 665, 12 }, 40, 40, 2 };

    /** The unread badge on the notifications button is placed here and sizes
        itself to the shown bounds once it has been given its amount. */
    inline const juce::Rectangle<int> notificationBadge { 617, 9, 10, 20 };
    inline const juce::Rectangle<int> notificationBadgeShown { 617, 9, 11, 16 };

    /** The point of the notifications button that the popup's list points at. */
    inline constexpr juce::Point<int> notificationAnchor { 624, 15 };

    // A channel's switches, left of its knobs.
    inline constexpr Button invertButton { "invert", { 27, 91 }, 52, 43, 1 };
    inline constexpr Button syncButton { "sync", { 27, 231 }, 52, 43, 1 };

    /** The LFO shape selector of a channel, which draws its shape's line. */
    inline const juce::Rectangle<int> waveformBox { 247, 90, 87, 52 };

    /** The page buttons by page: left, right, linked. Each is placed 50 x 50
        and then takes the size of its pictures. */
    inline constexpr std::array<Button, 3> pageButtons { {
        { "page_left", { 521, 56 }, 50, 37, 1 },
        { "page_right", { 577, 56 }, 50, 37, 1 },
        { "page_linked", { 633, 57 }, 49, 34, 1 },
    } };
    inline constexpr int pageButtonPlacedSize = 50;

    /** Every picture button, in the order the window makes them. */
    inline constexpr std::array<const Button*, 13> buttons {
        &prevPresetButton,
        &nextPresetButton,
        &savePresetButton,
        &deletePresetButton,
        &randomizerButton,
        &notificationsButton,
        &optionsButton,
        &bypassButton,
        &invertButton,
        &syncButton,
        &pageButtons[0],
        &pageButtons[1],
        &pageButtons[2],
    };

    //==============================================================================
    /** A caption under a control, centred in its bounds. */
    struct Caption
    {
        const char* text;
        juce::Rectangle<int> bounds;
    };

    inline constexpr float captionFontHeight = 14.0f;

    // Under the left channel's controls, which share their places with the right
    // channel's.
    inline const Caption invertCaption { "INVERT", { 23, 141, 60, 20 } };
    inline const Caption syncCaption { "SYNC", { 33, 281, 40, 20 } };
    inline const Caption phaseCaption { "PHASE", { 121, 161, 75, 20 } };
    inline const Caption rateCaption { "RATE", { 121, 295, 75, 20 } };
    inline const Caption depthCaption { "DEPTH", { 254, 295, 75, 20 } };
    inline const Caption stagesCaption { "STAGES", { 401, 161, 75, 20 } };
    inline const Caption feedbackCaption { "FEEDBACK", { 401, 295, 75, 20 } };
    inline const Caption dryCaption { "DRY", { 551, 293, 34, 20 } };
    inline const Caption wetCaption { "WET", { 619, 293, 34, 20 } };

    /** The window's caption labels, in the order it makes them. */
    inline constexpr std::array<const Caption*, 9> captions {
        &invertCaption,
        &syncCaption,
        &phaseCaption,
        &rateCaption,
        &depthCaption,
        &stagesCaption,
        &feedbackCaption,
        &dryCaption,
        &wetCaption,
    };

    /** The caption under the shape selector is part of the background picture;
        the window has no label for it. */
    inline const Caption waveformCaption { "WAVEFORM", { 247, 161, 87, 20 } };

    //==============================================================================
    /** The about panel and the notification popup each cover the whole window,
        in front of every control. */
    inline const juce::Rectangle<int> overlay = window;

    /** The about panel's box, centred in the panel; every row is placed from the
        box's top-left corner and spans the box's width. */
    namespace about
    {
        inline constexpr int boxWidth = 240;
        inline constexpr int boxHeight = 320;

        /** The band the logo is fitted into, which counts the clicks. */
        inline constexpr int logoBandTop = 11;
        inline constexpr int logoBandHeight = 48;

        struct Row
        {
            int y;
            int height;
            float fontHeight;
            bool bold;
        };

        inline constexpr Row nameRow { 73, 20, 16.0f, true };
        inline constexpr Row versionRow { 93, 20, 12.0f, false };

        /** Each credit is a bold heading over a plain line; each next credit sits
            creditSpacing lower. */
        inline constexpr Row creditHeadingRow { 125, 22, 14.0f, true };
        inline constexpr Row creditLineRow { 141, 22, 14.0f, false };
        inline constexpr int creditSpacing = 45;
        inline constexpr int credits = 3;

        /** Two lines, below the last credit line. */
        inline constexpr Row noticeRow { creditLineRow.y + (credits - 1) * creditSpacing + 37, 42, 14.0f, false };

        /** The bubble of the logo's click game, over the name and version rows. */
        inline const juce::Rectangle<int> bubble { 15, 77, boxWidth - 30, 40 };
        inline constexpr float bubbleFontHeight = 14.0f;
    }
}
