/*
 * Builds the editor window around a prepared processor and checks what the finished window holds:
 * places at several sizes, parameter bindings, colours, pages, locks, the preset and OpenGL. The
 * fixture makes the processor but no editor, because much of this is taken over when the window is
 * built. A test therefore sets parameters, page or settings first, calls open() and then inspects;
 * for another starting state it calls close() and opens again. Controls come from the window's
 * accessors or from a search by text, title or type. The last two tests need a display, one with
 * OpenGL drawing and one without GLX.
 */
#include "EditorTestSupport.h"

#include <OnScreenSupport.h>
#include <controls/OrrelLookAndFeel.h>
#include <controls/PaintingSupport.h>
#include <editor/OpenGLAvailability.h>
#include <editor/WindowLayout.h>

#include <tools/xdisplay/XDisplay.h>

#include <gtest/gtest.h>

namespace
{
    using namespace testing_support;

    struct WindowTest : ::testing::Test
        , EditorFixture
    {
        WindowTest() { processor = makeProcessor(); }

        // Indices 0 to 4 are the left channel, 5 to 9 the right channel in the same order, 10 is
        // Dry and 11 is Wet.
        orrel::OrrelKnob& knob (int index) const { return *window().getKnobs()[index]; }

        juce::Label* label (const juce::String& text) const
        {
            // The whole text has to match, and a label that is not found comes back as null, which
            // callers check.
            return findInWindow<juce::Label> ([&] (juce::Label& l) { return l.getText() == text; });
        }

        orrel::OrrelButton* titled (const juce::String& title) const
        {
            return findInWindow<orrel::OrrelButton> ([&] (orrel::OrrelButton& b) { return b.getTitle() == title; });
        }

        std::vector<orrel::OrrelTopBox*> panels() const
        {
            std::vector<orrel::OrrelTopBox*> found;
            // The predicate collects and answers false, so the search does not stop at the first
            // panel. What findInWindow returns is of no use here.
            findInWindow<orrel::OrrelTopBox> ([&] (orrel::OrrelTopBox& p) { found.push_back (&p); return false; });
            return found;
        }
    };

    // One row of the layout table. The bounds are in the window's unscaled 700 by 340 coordinates,
    // and control is null when a lookup by text or title failed.
    struct Placed
    {
        juce::String what;
        const juce::Component* control;
        juce::Rectangle<int> bounds;
    };
}

TEST_F (WindowTest, EveryControlKeepsItsPlaceAtEverySize)
{
    open();
    auto& w = window();
    const auto topPanels = panels();
    // The order in which the search finds the panels decides which is which below: the preset
    // panel first, then the tools panel.
    ASSERT_EQ (topPanels.size(), 2u);

    // Built once and used for all sizes, since neither the controls nor their unscaled bounds may
    // change when the editor is resized.
    std::vector<Placed> table {
        { "product name", label ("DRIFTWELL 2"), layout::productName },
        { "preset panel", topPanels[0], layout::presetPanel },
        { "tools panel", topPanels[1], layout::toolsPanel },
        { "badge", &w.getNotificationBadge(), layout::notificationBadgeShown },
        { "notification popup", &w.getNotificationWindow(), layout::overlay },
        { "about panel", &w.getAboutWindow(), layout::overlay },
        { "links hot area", &w.getLogoButton(), layout::logoHotArea },
        { "preset box", &w.getPresetBox(), layout::presetBox },
        { "prev", titled ("Prev Preset"), layout::prevPresetButton.bounds() },
        { "next", titled ("Next Preset"), layout::nextPresetButton.bounds() },
        { "save", titled ("Save Preset"), layout::savePresetButton.bounds() },
        { "delete", titled ("Delete Preset"), layout::deletePresetButton.bounds() },
        { "randomizer", titled ("Randomizer"), layout::randomizerButton.bounds() },
        { "notifications", titled ("Notifications"), layout::notificationsButton.bounds() },
        { "options", titled ("Options"), layout::optionsButton.bounds() },
        { "bypass", titled ("Bypass"), layout::bypassButton.bounds() },
    };

    for (int page = 0; page < 3; ++page)
        table.push_back ({ "page " + juce::String (page), &w.getPageButton (page), layout::pageButtons[(size_t) page].bounds() });

    for (int channel = 0; channel < 2; ++channel)
        table.push_back ({ "waveform " + juce::String (channel), &w.getWaveformBox (channel), layout::waveformBox });

    // Toggle 0 is Bypass and is in the table already. Odd indices are Invert and even ones Sync,
    // and both channels use the same two places.
    for (int i = 1; i < 5; ++i)
        table.push_back ({ "toggle " + juce::String (i), w.getToggleButtons()[i], (i % 2 == 1 ? layout::invertButton : layout::syncButton).bounds() });

    // Both channels' knobs share five places: knob 7 is expected at channelKnobs[2], just like
    // knob 2. Knobs 10 and 11 take mixKnobs[0] and mixKnobs[1].
    for (int i = 0; i < 12; ++i)
        table.push_back ({ "knob " + juce::String (i), &knob (i), (i < 10 ? *layout::channelKnobs[(size_t) (i % 5)] : *layout::mixKnobs[(size_t) (i - 10)]).bounds() });

    // Captions are looked up by their text, so two labels with the same text would both be
    // measured at the first one found.
    for (auto* caption : layout::captions)
        table.push_back ({ caption->text, label (caption->text), caption->bounds });

    for (const int width : { 350, 700, 1400 })
    {
        // The integer division comes out even for these widths, giving heights of 170, 340 and
        // 680, so the proportions are exact at every size.
        editor->setSize (width, width * 340 / 700);
        const auto scale = width / 700.0f;

        for (const auto& row : table)
        {
            SCOPED_TRACE (row.what + " at " + juce::String (width));
            ASSERT_NE (row.control, nullptr);
            // A control's own bounds stay the same at every size; only its area seen from the
            // editor grows or shrinks. A control 100 wide is still 100 wide at an editor width of
            // 350 but covers 50 there. The scales 0.5, 1 and 2 are exact as floats, so the
            // rectangles can be compared without a tolerance.
            EXPECT_EQ (row.control->getBounds(), row.bounds);
            EXPECT_EQ (editor->getLocalArea (row.control, row.control->getLocalBounds().toFloat()), row.bounds.toFloat() * scale);
        }
    }
}

TEST_F (WindowTest, BindsTheKnobsInTheirOrder)
{
    // Set before open(), so the check at the end of the loop shows that new knobs take the setting
    // over.
    processor->leftHandedMouse = true;
    open();
    ASSERT_EQ (window().getKnobs().size(), 12);

    const FloatParameter* parameters[] { processor->rateParam[0], processor->depthParam[0], processor->phaseParam[0], processor->stagesParam[0], processor->feedbackParam[0], processor->rateParam[1], processor->depthParam[1], processor->phaseParam[1], processor->stagesParam[1], processor->feedbackParam[1], processor->dryParam, processor->wetParam };
    const char* names[] { "Rate", "Depth", "Phase", "Stages", "Feedback", "Dry", "Wet" };
    // One entry for each name above. The 65 for Rate is its face with Sync off; with Sync on it
    // has 14 frames, which a later test covers.
    const int frames[] { 65, 65, 65, 32, 65, 65, 65 };

    for (int i = 0; i < 12; ++i)
    {
        SCOPED_TRACE (i);
        const auto& k = knob (i);
        // Maps twelve knobs to seven names: knob 7 gives row 2, Phase, while 10 and 11 give rows 5
        // and 6, Dry and Wet.
        const int row = i < 10 ? i % 5 : i - 5;
        const bool fader = i >= 10;

        EXPECT_EQ (k.attachedParameter, parameters[i]);
        EXPECT_EQ (k.getKnobName(), names[row]);
        EXPECT_EQ (k.getFrameCount(), frames[row]);
        // The knob works on the parameter's normalised value, so the two compare directly.
        EXPECT_FLOAT_EQ ((float) k.getValue(), parameters[i]->getValue());
        EXPECT_EQ (k.displayMode, orrel::OrrelKnob::bubbleDisplay);
        EXPECT_FALSE (k.valueLabel.isVisible());
        EXPECT_EQ (k.bubbleParent, &window());
        EXPECT_TRUE (k.addBubblesToParent);
        EXPECT_EQ (k.popupDistance, 10);
        EXPECT_EQ (k.popupArrowLength, -1);
        EXPECT_EQ (k.popupPlacements, juce::BubbleComponent::below);
        EXPECT_FLOAT_EQ (k.bubbleOpacity, 0.95f);
        // The two faders place their bubble differently from the ten channel knobs.
        EXPECT_FLOAT_EQ (k.bubbleOffsetX, fader ? -2.0f : 1.0f);
        EXPECT_FLOAT_EQ (k.bubbleOffsetY, fader ? -199.0f : -116.0f);
        EXPECT_EQ (k.labelFont.getTypefaceName(), "Arial");
        EXPECT_FLOAT_EQ (k.labelFont.getHeight(), 14.0f);
        EXPECT_EQ (k.valueLabel.findColour (juce::Label::textColourId), juce::Colour (0xff9aa1a4));
        EXPECT_TRUE (k.leftHandedMouse);
    }
}

TEST_F (WindowTest, BindsTheTogglesAndKeepsBypassLocked)
{
    processor->leftHandedMouse = true;
    // Switches on exactly one toggle, index 3 in the list below, so a toggle bound to the wrong
    // parameter would show the wrong state.
    processor->invertParam[1]->setValue (1.0f);
    open();
    const auto& toggles = window().getToggleButtons();
    ASSERT_EQ (toggles.size(), 5);

    const FloatParameter* parameters[] { processor->bypassParam, processor->invertParam[0], processor->syncParam[0], processor->invertParam[1], processor->syncParam[1] };

    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (toggles[i]->attachedParameter, parameters[i]);
        EXPECT_EQ (toggles[i]->getToggleState(), i == 3);
        EXPECT_TRUE (toggles[i]->leftHandedMouse);
        EXPECT_TRUE (toggles[i]->getClickingTogglesState() && toggles[i]->getTriggeredOnMouseDown());
        // Bypass is the exception at index 0: it is locked from the start and offers no way to
        // unlock it, while the other four start unlocked and can be locked. The hidden icon and
        // the empty context menu below belong to the same rule.
        EXPECT_EQ (toggles[i]->lockEnabled, i != 0);
        EXPECT_EQ (toggles[i]->locked, i == 0);
    }

    EXPECT_EQ (toggles[0]->getTitle(), "Bypass");
    EXPECT_FALSE (toggles[0]->lockIcon.isVisible());
    EXPECT_TRUE (toggles[0]->rebuildContextMenu().getNumItems() == 0) << "no lock offered";

    // Page buttons act on the press and keep their pictures' sizes.
    for (int page = 0; page < 3; ++page)
    {
        auto& button = window().getPageButton (page);
        EXPECT_TRUE (button.getTriggeredOnMouseDown() && button.getClickingTogglesState()) << page;
        EXPECT_EQ (button.getToggleState(), page == 2) << "the processor starts on the linked page";
    }

    auto* options = titled ("Options");
    ASSERT_NE (options, nullptr);
    // Options opens a menu and holds no state, whereas Notifications stays switched on or off.
    EXPECT_FALSE (options->getClickingTogglesState());
    EXPECT_TRUE (window().getNotificationsButton().getClickingTogglesState());
    EXPECT_EQ (window().getLogoButton().getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
}

TEST_F (WindowTest, TheShapeSelectorsShowTheProcessorsShapes)
{
    // The values lie 0.2 apart, so 0.8 is index 4, Ramp Down. Channel 0 keeps its default, which
    // makes a mix-up of the two channels visible.
    processor->waveformParam[1]->setValue (0.8f);
    processor->phaseParam[1]->setValue (0.25f);
    open();

    for (int channel = 0; channel < 2; ++channel)
    {
        SCOPED_TRACE (channel);
        auto& box = window().getWaveformBox (channel);
        EXPECT_EQ (box.getItems(), juce::StringArray ({ "Sine", "Triangle", "Square", "Ramp Up", "Ramp Down", "Random" }));
        EXPECT_EQ (box.getItemValues(), juce::Array<float> ({ 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f }));
        EXPECT_TRUE (box.randomLockEnabled);
        // Compares addresses: the box has to use the processor's own look-and-feel object, not one
        // of the same kind.
        EXPECT_EQ (&box.getLookAndFeel(), processor->lookAndFeel.get());
        EXPECT_EQ (box.getSelectedIndex(), processor->waveformIndex[channel].load());
        EXPECT_EQ (box.shape, processor->lfoShapeCode[channel].load());
        EXPECT_FLOAT_EQ (box.phase, processor->phaseParam[channel]->getValue());
    }

    // The loop compares the window with the processor, which would also agree if both were wrong.
    // These two lines pin the actual result for 0.8.
    EXPECT_EQ (window().getWaveformBox (1).getSelectedIndex(), 4);
    EXPECT_EQ (window().getWaveformBox (1).shape, WavetableLfo::fallingRampCode);
}

TEST_F (WindowTest, TopBarTitleAndCaptions)
{
    open();
    auto* name = label ("DRIFTWELL 2");
    ASSERT_NE (name, nullptr);
    EXPECT_EQ (name->getName(), "pluginName");
    EXPECT_EQ (name->findColour (juce::Label::textColourId), juce::Colour (0xffd2d2d2));
    EXPECT_EQ (name->getJustificationType(), juce::Justification::left);

    // Both start as true, so the check passes only if the call really reports false for the label
    // and for its children.
    bool clicks = true, childClicks = true;
    name->getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks || childClicks);

    for (auto* panel : panels())
    {
        EXPECT_EQ (panel->fillColour, juce::Colour (0xff232323));
        EXPECT_EQ (panel->outlineColour, juce::Colour (0xff0a0a0b));
        EXPECT_EQ (panel->lowerEdgeColour, juce::Colour (0xb2333535));
    }

    for (auto* caption : layout::captions)
    {
        auto* l = label (caption->text);
        ASSERT_NE (l, nullptr) << caption->text;
        EXPECT_EQ (l->findColour (juce::Label::textColourId), juce::Colour (0xff9aa1a4));
        EXPECT_EQ (l->getJustificationType(), juce::Justification::centred);
    }

    // The logo is recoloured from black to the title's grey.
    const auto painted = paintComponent (window());
    // Counts near matches in a square of 32 by 32 pixels, 1024 in all, at the logo's place. More
    // than 30 of them must be close to the grey, which a logo left black would not reach.
    int logoPixels = 0;

    for (int y = 6; y < 38; ++y)
        for (int x = 5; x < 37; ++x)
            logoPixels += coloursNear (painted.getPixelAt (x, y), 0xffd2d2d2, 6) ? 1 : 0;

    EXPECT_GT (logoPixels, 30);
    EXPECT_FALSE (window().getNotificationWindow().isVisible());
    EXPECT_TRUE (window().isOpaque());
}

TEST_F (WindowTest, OpenGLFollowsTheSettingWhenTheWindowIsBuilt)
{
    open();
    EXPECT_EQ (window().getOpenGLContext().getTargetComponent(), nullptr) << "off while the setting is missing";
    // The setting takes effect here when a window is built, so the open editor has to go before
    // the new value can show.
    close();

    storeGlobalBool ("VL-AccelerateGUI", true);
    open();

    // The editor, which holds all the plug-in draws; the context itself is
    // made once the editor is on the screen.
    EXPECT_EQ (window().getOpenGLContext().getTargetComponent(), editor.get());
}

TEST_F (WindowTest, OpensOnTheProcessorsPage)
{
    struct Row
    {
        int page;
        bool leftShown;
    };

    // Page 2, the linked page, shows the left channel's knobs, just as page 0 does.
    for (const auto& row : { Row { 0, true }, Row { 1, false }, Row { 2, true } })
    {
        SCOPED_TRACE (row.page);
        // Nothing is open in the first round, so close() is also called without an editor.
        close();
        processor->page = row.page;
        open();
        EXPECT_EQ (window().getCurrentPage(), row.page);

        // Knobs 0 to 4 are visible exactly when the left side is shown, and 5 to 9 exactly when it
        // is not. On page 1, knob 7 gives false == false and so has to be visible.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ (knob (i).isVisible(), (i < 5) == row.leftShown) << i;

        EXPECT_TRUE (knob (10).isVisible() && knob (11).isVisible());
    }
}

TEST_F (WindowTest, TheRateKnobsOpenWithTheFaceOfTheirSync)
{
    struct Row
    {
        int page;
        float leftSync, rightSync;
        int leftFrames, rightFrames;
    };

    // On the linked page both follow the left Sync.
    const Row rows[] {
        { 0, 1.0f, 0.0f, 14, 65 },
        { 1, 0.0f, 1.0f, 65, 14 },
        { 2, 1.0f, 0.0f, 14, 14 },
        { 2, 0.0f, 1.0f, 65, 65 },
    };

    // The last two rows are the ones that tell the linked page apart: with only the left Sync on
    // both rates show 14 frames, and with only the right one on both stay at 65.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.page);
        close();
        processor->page = row.page;
        processor->syncParam[0]->setValue (row.leftSync);
        processor->syncParam[1]->setValue (row.rightSync);
        open();

        // The shown one at once, the hidden one by the first tick.
        for (const bool ticked : { false, true })
        {
            // Calls the refresh timer's callback directly, so the test gets one tick without
            // waiting for it.
            if (ticked)
                window().timerCallback (DriftwellPluginWindow::refreshTimer);

            for (int channel = 0; channel < 2; ++channel)
            {
                // Index 0 is the left Rate and index 5 the right one.
                const auto& rate = knob (channel * 5);

                // Before the tick a hidden knob may still have the wrong face, so it is left out.
                // On page 1 that is the left Rate; after the tick both are checked.
                if (! (ticked || rate.isVisible()))
                    continue;

                const int wanted = channel == 0 ? row.leftFrames : row.rightFrames;
                EXPECT_EQ (rate.getFrameCount(), wanted) << channel << " ticked " << ticked;
                // 14 frames have 13 steps between them, so the synced knob moves in steps of 1/13
                // from one position to the next; the free one moves in steps of 0.001.
                EXPECT_DOUBLE_EQ (rate.getInterval(), wanted == 14 ? 1.0 / 13.0 : 0.001) << channel;
                // Changing the face must not move or resize the knob.
                EXPECT_EQ (rate.getBounds(), layout::rateKnob.bounds());
            }
        }
    }
}

TEST_F (WindowTest, TakesTheStoredLocksOver)
{
    // These names lead to knob 0, knob 11, toggle 4 and toggle 0. Bypass would be locked without
    // being listed.
    processor->lockedParameterNames.set ({ "Rate L", "Wet", "Sync R", "Bypass" });
    open();

    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (knob (i).locked, i == 0 || i == 11) << i;

    EXPECT_TRUE (knob (0).randomLocked);

    const auto& toggles = window().getToggleButtons();

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (toggles[i]->locked, i == 0 || i == 4) << i;

    // What the window shows is what the list says.
    window().rebuildLockedParameterList();
    // The list is rebuilt in the window's order, knobs first and then toggles, and not in the
    // order it was stored. Bypass, toggle 0, therefore moves ahead of Sync R, toggle 4.
    EXPECT_EQ (processor->lockedParameterNames.get(), juce::StringArray ("Rate L", "Wet", "Bypass", "Sync R"));
}

TEST_F (WindowTest, ThePresetBoxShowsTheCurrentPreset)
{
    const auto preset = writePreset (*processor, "Slow Swirl.vlp");
    ASSERT_TRUE (preset.existsAsFile());
    processor->currentPresetPath.set (preset.getFullPathName());
    open();

    // Despite its name, getCurrentPresetName() gives the full path. The label shows the file name
    // without its extension, so "Slow Swirl.vlp" reads "Slow Swirl".
    EXPECT_EQ (window().getPresetBox().getCurrentPresetName(), preset.getFullPathName());
    EXPECT_EQ (window().getPresetBox().getLabel().getText(), "Slow Swirl");
    EXPECT_EQ (window().getPresetBox().getTitle(), "Preset Box");
}

namespace
{
    /** The share of pixels in which two pictures of one size agree. */
    double agreement (const xdisplay::Capture& shown, const juce::Image& painted)
    {
        int same = 0;

        // Runs over the size of the capture, whose pixels lie row after row: x 3 in row 2 of a
        // picture 700 wide is index 1403. Colours may differ slightly, as the two pictures are
        // drawn by different renderers.
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                same += coloursNear (juce::Colour (shown.pixels[(size_t) (y * shown.width + x)]), painted.getPixelAt (x, y).getARGB(), 12) ? 1 : 0;

        // An empty capture divides by 1 instead of 0 and gives a share of 0, which fails the
        // caller's check.
        return (double) same / (double) juce::jmax (1, shown.width * shown.height);
    }
}

using OnScreenWindowTest = WindowTest;

// The alias keeps the fixture but gives the test a suite name of its own, by which a test filter
// can pick it.
TEST_F (OnScreenWindowTest, DrawsTheSameThroughOpenGL)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs a display";

    storeGlobalBool ("VL-AccelerateGUI", true);
    open();
    // Without the timer no refresh can change the window between the capture and the second
    // painting it is compared with.
    window().stopTimer (DriftwellPluginWindow::refreshTimer);

    const ScopedDesktopWindow shown (*editor);
    // The context is created and draws its first frame only after the editor is on the screen, so
    // both need time here.
    pumpMessages (700);
    ASSERT_TRUE (window().getOpenGLContext().isAttached());

    xdisplay::Capture capture;
    std::string error;
    // On X11 the native handle of the peer is the window's ID, which the capture takes as an
    // unsigned long.
    ASSERT_TRUE (xdisplay::captureWindow ((unsigned long) (juce::pointer_sized_uint) editor->getPeer()->getNativeHandle(), capture, error)) << error;
    // At 700 pixels the screen shows the editor unscaled, so the capture and the painted picture
    // can be compared pixel by pixel.
    ASSERT_EQ (capture.width, 700);

    // A context that was made but draws nothing would leave the window blank.
    EXPECT_GT (agreement (capture, paintComponent (*editor)), 0.95);
}

// Run on an X server without GLX, where attaching a context would crash the host.
using OnScreenWithoutGLXWindowTest = WindowTest;

TEST_F (OnScreenWithoutGLXWindowTest, DrawsWithoutOpenGLAndKeepsTheSetting)
{
    if (! hasDisplay())
        GTEST_SKIP() << "needs a display";

    // With GLX present the checks below would test the wrong case, so the test fails at once
    // instead of passing or failing by chance.
    ASSERT_FALSE (isOpenGLAvailable()) << "this test runs on a display without GLX";

    storeGlobalBool ("VL-AccelerateGUI", true);
    open();

    const ScopedDesktopWindow shown (*editor);
    // Leaves time for an attachment that would come late, after the editor appears on the screen.
    pumpMessages (500);
    EXPECT_FALSE (window().getOpenGLContext().isAttached());
    EXPECT_EQ (window().getOpenGLContext().getTargetComponent(), nullptr);

    // Switched off and on again from the menu: stored, still not attached.
    window().toggleOpenGL();
    // The second call switches the setting on again, the moment at which a context would be
    // attached if the display had GLX.
    window().toggleOpenGL();
    pumpMessages (100);
    EXPECT_EQ (window().getOpenGLContext().getTargetComponent(), nullptr);

    // The user's choice is kept in the store and in the processor although it has no effect on
    // this display.
    EXPECT_TRUE (storedGlobalBool ("VL-AccelerateGUI", false));
    EXPECT_TRUE (processor->accelerateGui.load());
}
