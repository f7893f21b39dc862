/*
 * Builds the plug-in's window on a fixed-size surface and ties its controls to the processor's
 * parameters. Construction goes in steps that depend on each other: pictures are decoded, controls
 * are created with them, and stored locks are then shown on those controls. Two lists, knobs and
 * toggleButtons, fill up as controls are added, and later steps walk them to set fonts, listeners,
 * bubbles and locks. State that outlives the window, such as the page, the preset path and the
 * locks, is read from the processor, so a window opened later picks it up again.
 */
#include "DriftwellPluginWindow.h"

#include "DriftwellAudioProcessorEditor.h"
#include "OpenGLAvailability.h"
#include "ProductLogo.h"
#include "WindowPalette.h"

#include <controls/OrrelLookAndFeel.h>
#include <controls/ParameterName.h>
#include <core/Constants.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/settings/GlobalSettings.h>
#include <notifications/PluginNotifications.h>

#include <Driftwell2Resources.h>

namespace
{
    /** The look-and-feel gives the label of this name its large bold font. */
    constexpr const char* productNameLabelName = "pluginName";

    // Shared by the knobs' value labels and the captions, so the two keep the same face and size.
    const juce::Font captionFont() { return juce::Font ("Arial", layout::captionFontHeight, juce::Font::plain); }

    /** A picture of resources/images by its file stem; empty when it is missing
        or does not decode, and an empty picture draws nothing. */
    juce::Image loadImage (const juce::String& stem)
    {
        // The lookup fills in size and gives null for an unknown name. Resource names carry an
        // underscore for the file's dot, so the stem "background" is looked up as
        // "background_png". The temporary string lives until the call has returned, which keeps
        // the raw pointer valid.
        int size = 0;
        const auto* data = DriftwellResources::getNamedResource ((stem + "_png").toRawUTF8(), size);
        return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
    }

    juce::Image loadImage (const layout::Button& button, const char* look)
    {
        // The look is a suffix such as "_down" or "_normal", so a button's name must match the
        // stem of its picture files.
        return loadImage (juce::String (button.name) + look);
    }

    void styleTopPanel (orrel::OrrelTopBox& panel, juce::Rectangle<int> bounds)
    {
        panel.setBounds (bounds);
        panel.fillColour = palette::topBoxFill;
        panel.outlineColour = palette::panelOutline;
        panel.lowerEdgeColour = palette::topBoxRim;
        panel.repaint();
    }
}

// The order of the calls below matters. setupControls() needs the decoded pictures and empties the
// two control lists, so layoutControls() has to follow it, and takeOverStoredLocks() finds its
// controls through the lists these two have filled.
DriftwellPluginWindow::DriftwellPluginWindow (DriftwellAudioProcessor& p, DriftwellAudioProcessorEditor& e)
    : presetBox ([this] { return settings.getPresetsFolder(); })
    , presetFileActions (p, presetBox, settings)
    , processor (p)
    , editor (e)
{
    // The renderer and multisampling have to be set while the context is unattached, so both come
    // before setOpenGLAttached(), which may attach it at once.
    openGLContext.setRenderer (this);
    openGLContext.setMultisamplingEnabled (true);
    setOpenGLAttached (globalSettings::isGuiAccelerated (settings));

    // The size stays the same at any editor size; the editor scales the window through a
    // transform, so the layout constants are unscaled pixels.
    setSize (layout::width, layout::height);
    setOpaque (true);

    loadImages();
    setupControls();
    layoutControls();
    takeOverStoredLocks();
    buildOptionsMenu();

    // A popup menu is no child of this window and does not inherit its look-and-feel, so both
    // menus are given it directly.
    optionsMenu.setLookAndFeel (processor.lookAndFeel.get());
    socialMenu.setLookAndFeel (processor.lookAndFeel.get());

    startTimer (refreshTimer, processor.guiTimerPeriodMs);

    // Added after every control, so they cover all of them when shown.
    addChildComponent (aboutWindow);
    // Setting the bounds already lays the panel out, before this window has its look-and-feel. The
    // logo colour picked here is therefore provisional; AboutWindow::show() lays the panel out
    // again.
    aboutWindow.setBounds (layout::overlay);
    addChildComponent (notificationWindow);
    notificationWindow.setBounds (layout::overlay);

    // The editor adds this window after construction, so nothing is inherited from it yet. Coming
    // last, the call also tells the children added above of the change.
    setLookAndFeel (processor.lookAndFeel.get());
}

DriftwellPluginWindow::~DriftwellPluginWindow()
{
    // The host must not stay inside a gesture of a drag the closing cut short.
    endOpenGestures();

    // Open menus are closed before the look-and-feel they may be drawing with is withdrawn below.
    juce::PopupMenu::dismissAllActiveMenus();
    setLookAndFeel (nullptr);
    optionsMenu.setLookAndFeel (nullptr);
    socialMenu.setLookAndFeel (nullptr);

    // These boxes were given the look-and-feel directly in addWaveformBox(), so clearing the
    // window's own does not reach them.
    for (auto& box : waveformBoxes)
        box.setLookAndFeel (nullptr);
}

// Attaches when both the wish and the display allow it, and detaches otherwise. Detaching a
// context that was never attached does nothing, so the constructor can call this with the setting
// off.
void DriftwellPluginWindow::setOpenGLAttached (bool shouldAttach)
{
    // The editor, not the top-level component: inside a plug-in that is the
    // host wrapper's, which draws more than the plug-in. A display that cannot
    // draw through OpenGL keeps the software drawing; the setting stays stored.
    if (shouldAttach && isOpenGLAvailable())
        openGLContext.attachTo (editor);
    else
        openGLContext.detach();
}

void DriftwellPluginWindow::newOpenGLContextCreated()
{
    // The framework makes a new context current on its render thread and
    // leaves it so until a frame draws. A context taken down before that (the
    // editor closed, or drawing switched off, while its first frame waits for
    // the message thread) is still current there, so the driver never frees it
    // nor its frame buffers. Every frame makes it current again by itself.
    juce::OpenGLContext::deactivateCurrentContext();
}

//==============================================================================
void DriftwellPluginWindow::loadImages()
{
    // Every window decodes its own pictures, once.
    backgroundImage = loadImage ("background");

    const std::pair<ButtonImages*, const layout::Button*> topBar[] {
        { &prevPresetImages, &layout::prevPresetButton },
        { &nextPresetImages, &layout::nextPresetButton },
        { &saveImages, &layout::savePresetButton },
        { &deleteImages, &layout::deletePresetButton },
        { &randomizerImages, &layout::randomizerButton },
        { &notificationsImages, &layout::notificationsButton },
        { &optionsImages, &layout::optionsButton },
        { &bypassImages, &layout::bypassButton },
    };

    // The pair is filled with the down picture first, while setUpTopBarButton() and addToggle()
    // take the normal one first. Both are plain images, so a swap would compile and show only on
    // screen.
    for (auto [images, button] : topBar)
        *images = { loadImage (*button, "_down"), loadImage (*button, "_normal") };

    knobFilmstrip = loadImage (layout::knobFilmstrip.name);
    tempoFilmstrip = loadImage (layout::tempoFilmstrip.name);
    stagesFilmstrip = loadImage (layout::stagesFilmstrip.name);
    mixFilmstrip = loadImage (layout::mixFilmstrip.name);

    invertImages = { loadImage (layout::invertButton, "_down"), loadImage (layout::invertButton, "_normal") };
    syncImages = { loadImage (layout::syncButton, "_down"), loadImage (layout::syncButton, "_normal") };

    for (size_t page = 0; page < pageImages.size(); ++page)
        pageImages[page] = { loadImage (layout::pageButtons[page], "_down"), loadImage (layout::pageButtons[page], "_normal") };
}

void DriftwellPluginWindow::setUpTopBarButton (orrel::OrrelButton& button, const layout::Button& place, const juce::Image& normal, const juce::Image& down, const juce::String& title)
{
    // The pictures are drawn at twice the size they are shown at.
    addAndMakeVisible (button);
    button.setPositionAndImages (normal, down, place.topLeft.x, place.topLeft.y, this);
    button.setImageScale (place.imageScale);
    button.setTitle (title);
}

void DriftwellPluginWindow::setupControls()
{
    // placeOf() works out a knob's place from its position in this list, so the list has to start
    // empty.
    knobs.clear();
    toggleButtons.clear();

    addAndMakeVisible (background);
    background.setImage (backgroundImage);
    background.setBounds (layout::window);
    // Added first, the background lies beneath the other controls, and it lets clicks pass to the
    // window.
    background.setInterceptsMouseClicks (false, false);

    logo = makeProductLogo (palette::light);

    if (logo != nullptr)
    {
        addAndMakeVisible (*logo);
        logo->setTransformToFit (layout::logo, juce::RectanglePlacement::centred);
    }

    addAndMakeVisible (pluginNameLabel);
    pluginNameLabel.setName (productNameLabelName);
    pluginNameLabel.setBounds (layout::productName);
    pluginNameLabel.setJustificationType (juce::Justification::left);
    pluginNameLabel.setInterceptsMouseClicks (false, false);
    pluginNameLabel.setText (juce::String (driftwell::productName).toUpperCase(), juce::dontSendNotification);
    pluginNameLabel.setColour (juce::Label::textColourId, palette::light);

    // The invisible hot area over the logo and the name opens the links menu.
    addAndMakeVisible (logoButton);
    // The label beneath ignores the mouse and this button lies in front of it, so a click on the
    // name lands here. The button does not depend on the logo and stays usable when no logo could
    // be made.
    logoButton.setBounds (layout::logoHotArea);
    logoButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);

    addAndMakeVisible (presetPanel);
    styleTopPanel (presetPanel, layout::presetPanel);

    setUpTopBarButton (prevPresetButton, layout::prevPresetButton, prevPresetImages.normal, prevPresetImages.down, "Prev Preset");
    setUpTopBarButton (nextPresetButton, layout::nextPresetButton, nextPresetImages.normal, nextPresetImages.down, "Next Preset");

    addAndMakeVisible (presetBox);
    presetBox.setBounds (layout::presetBox);
    presetBox.addChangeListener (this);
    // The path comes from the processor, so a window opened again names the preset set before it
    // existed.
    presetBox.setCurrentPreset (processor.currentPresetPath.get(), false, true);
    presetBox.setTitle ("Preset Box");
    presetBox.setMenuLookAndFeel (processor.lookAndFeel.get());

    setUpTopBarButton (savePresetButton, layout::savePresetButton, saveImages.normal, saveImages.down, "Save Preset");
    setUpTopBarButton (deletePresetButton, layout::deletePresetButton, deleteImages.normal, deleteImages.down, "Delete Preset");
    setUpTopBarButton (randomizerButton, layout::randomizerButton, randomizerImages.normal, randomizerImages.down, "Randomizer");

    addAndMakeVisible (toolsPanel);
    styleTopPanel (toolsPanel, layout::toolsPanel);

    // Its state shows whether the popup is open; the tick keeps them equal.
    setUpTopBarButton (notificationsButton, layout::notificationsButton, notificationsImages.normal, notificationsImages.down, "Notifications");
    notificationsButton.setClickingTogglesState (true);

    addAndMakeVisible (notificationBadge);
    notificationBadge.setBounds (layout::notificationBadge);
    notificationBadge.setAmount (processor.notifications->getUnreadFlag());
    notificationWindow.setAnchor (layout::notificationAnchor.x, layout::notificationAnchor.y);

    setUpTopBarButton (optionsButton, layout::optionsButton, optionsImages.normal, optionsImages.down, "Options");

    // Bypass is never offered a lock and always counts as locked: presets and
    // the randomiser leave it alone.
    toggleButtons.add (&bypassButton);
    addAndMakeVisible (bypassButton);
    bypassButton.attachToParameter (processor.bypassParam, bypassImages.normal, bypassImages.down, layout::bypassButton.topLeft.x, layout::bypassButton.topLeft.y);
    bypassButton.addListeners (this, nullptr);
    bypassButton.lockEnabled = false;
    bypassButton.locked = true;
    bypassButton.lockIcon.setVisible (false);
    bypassButton.setImageScale (layout::bypassButton.imageScale);
    bypassButton.setTitle ("Bypass");

    setUpTopBarActions();
    buildSocialMenu();
}

//==============================================================================
const juce::Image& DriftwellPluginWindow::imageOf (const layout::Filmstrip& strip) const
{
    // Wrapped in a String so that the comparisons below look at the characters; two const char
    // pointers would compare addresses.
    const juce::String name (strip.name);

    if (name == layout::tempoFilmstrip.name)
        return tempoFilmstrip;

    if (name == layout::stagesFilmstrip.name)
        return stagesFilmstrip;

    if (name == layout::mixFilmstrip.name)
        return mixFilmstrip;

    // Also the answer for a name that matches none of the above, so a new filmstrip needs a member
    // and a test here, or its knobs are drawn with this one.
    return knobFilmstrip;
}

const layout::Knob& DriftwellPluginWindow::placeOf (int knobIndex)
{
    // Relies on the order in which layoutControls() adds knobs: the first channel's, the second's,
    // then dry and wet. With five per channel, index 7 gives 7 % 5 = 2, the phase knob's place,
    // and index 11, the wet knob, gives mixKnobs[1]. The index must lie within the knobs list, as
    // nothing checks it here.
    constexpr int perChannel = (int) layout::channelKnobs.size();

    if (knobIndex < 2 * perChannel)
        return *layout::channelKnobs[(size_t) (knobIndex % perChannel)];

    return *layout::mixKnobs[(size_t) (knobIndex - 2 * perChannel)];
}

void DriftwellPluginWindow::addKnob (orrel::OrrelKnob& knob, juce::AudioProcessorParameter& parameter, const layout::Knob& place)
{
    // The position in the list carries meaning for placeOf(), so a knob added out of turn would
    // take another knob's bubble offset.
    knobs.add (&knob);
    addAndMakeVisible (knob);
    knob.attachToParameter (&parameter, imageOf (place.filmstrip), place.filmstrip.frames, place.topLeft.x, place.topLeft.y);
    knob.setKnobName (place.name);
}

void DriftwellPluginWindow::layoutControls()
{
    // Both channels share the places; the page shows one channel's.
    for (int channel = 0; channel < 2; ++channel)
    {
        // This array, the one below and layout::channelKnobs run in parallel: entry 3 is stages in
        // both arrays, and must be so in the layout too. A place added there needs an entry in
        // both, or the loop reads past their ends.
        juce::AudioProcessorParameter* parameters[] { processor.rateParam[channel],
                                                      processor.depthParam[channel],
                                                      processor.phaseParam[channel],
                                                      processor.stagesParam[channel],
                                                      processor.feedbackParam[channel] };
        orrel::OrrelKnob* channelKnobs[] { &rateKnob[(size_t) channel],
                                           &depthKnob[(size_t) channel],
                                           &phaseKnob[(size_t) channel],
                                           &stagesKnob[(size_t) channel],
                                           &feedbackKnob[(size_t) channel] };

        for (size_t i = 0; i < layout::channelKnobs.size(); ++i)
            addKnob (*channelKnobs[i], *parameters[i], *layout::channelKnobs[i]);

        addWaveformBox (channel);
        addToggle (invertButton[(size_t) channel], *processor.invertParam[channel], layout::invertButton, invertImages.normal, invertImages.down);
        addToggle (syncButton[(size_t) channel], *processor.syncParam[channel], layout::syncButton, syncImages.normal, syncImages.down);
    }

    addPageButtons();

    addKnob (dryKnob, *processor.dryParam, layout::dryKnob);
    addKnob (wetKnob, *processor.wetParam, layout::wetKnob);

    // Runs after the last addKnob(), so dry and wet are styled along with the channels' knobs.
    for (auto* knob : knobs)
    {
        knob->labelFont = captionFont();
        knob->valueLabel.setFont (knob->labelFont);
        knob->repaint();
        knob->valueLabel.setColour (juce::Label::textColourId, palette::caption);
    }

    addCaptions();
    setUpKnobDisplays();
    setUpToggleListeners();

    updateRateKnobMode (2);
    // Comes last because the loop above leaves both channels' controls visible on top of each
    // other. A restored page has been limited to 0 to 2 by applyStateXml().
    setPage (processor.page.load (std::memory_order_relaxed));
}

void DriftwellPluginWindow::addToggle (orrel::OrrelButton& button, juce::AudioProcessorParameter& parameter, const layout::Button& place, const juce::Image& normal, const juce::Image& down)
{
    // Being in this list is what gets a button its listeners in setUpToggleListeners() and its
    // stored lock in takeOverStoredLocks().
    toggleButtons.add (&button);
    addAndMakeVisible (button);
    button.attachToParameter (&parameter, normal, down, place.topLeft.x, place.topLeft.y);
}

void DriftwellPluginWindow::addWaveformBox (int channel)
{
    auto& box = waveformBoxes[(size_t) channel];

    addAndMakeVisible (box);
    box.addChangeListener (this);
    box.addActionListener (this);
    box.setBounds (layout::waveformBox);

    // The values are those the Waveform parameter maps to these shapes.
    for (auto [text, value] : { std::pair { "Sine", 0.0f }, { "Triangle", 0.2f }, { "Square", 0.4f }, { "Ramp Up", 0.6f }, { "Ramp Down", 0.8f }, { "Random", 1.0f } })
        box.addItem (text, value);

    // Its lock keeps it from the randomiser.
    box.randomLockEnabled = true;
    // The index is a position among the items, so they are added first, and their order must agree
    // with the processor's numbering. The parameter values rise in even steps of 0.2 along the
    // list.
    box.setSelectedIndex (processor.waveformIndex[channel].load (std::memory_order_relaxed), false, false);
    refreshPreview (channel);
    box.setLookAndFeel (processor.lookAndFeel.get());
}

void DriftwellPluginWindow::addPageButtons()
{
    for (size_t page = 0; page < pageButtons.size(); ++page)
    {
        // Page buttons stay out of toggleButtons, since they are attached to no parameter and have
        // no stored lock to take over.
        auto& button = pageButtons[page];
        const auto& place = layout::pageButtons[page];
        const auto& images = pageImages[page];
        const juce::Colour noOverlay;

        // Placed square, then sized to the pictures.
        addAndMakeVisible (button);
        button.setBounds (place.topLeft.x, place.topLeft.y, layout::pageButtonPlacedSize, layout::pageButtonPlacedSize);
        // The normal picture also serves for hovering, so only a pressed or switched-on button
        // looks different. The first argument resizes the button to its picture; without a valid
        // picture it keeps the square size. The final 0.0f makes transparent pixels clickable too.
        // The qualified name picks the framework's setImages, whatever the button's own class
        // declares.
        button.juce::ImageButton::setImages (true, true, true, images.normal, 1.0f, noOverlay, images.normal, 1.0f, noOverlay, images.down, 1.0f, noOverlay, 0.0f);
        button.addListener (this);
        button.setClickingTogglesState (true);
        // The page changes on the press, not on the release.
        button.setTriggeredOnMouseDown (true);
    }
}

void DriftwellPluginWindow::setUpToggleListeners()
{
    // The list holds bypass, then invert and sync for each channel, five buttons in all. The mouse
    // setting is copied into them, so a later change in the processor does not reach them by
    // itself.
    for (auto* button : toggleButtons)
    {
        button->addListeners (this, this);
        button->leftHandedMouse = processor.leftHandedMouse.load (std::memory_order_relaxed);
    }
}

void DriftwellPluginWindow::addCaptions()
{
    // The assertion below checks the number of labels, not their order. Text and bounds come from
    // the layout, so two swapped entries would look right on screen while code using, say,
    // rateCaption would change another caption.
    juce::Label* labels[] { &invertCaption, &syncCaption, &phaseCaption, &rateCaption, &depthCaption, &stagesCaption, &feedbackCaption, &dryCaption, &wetCaption };
    static_assert (std::size (labels) == layout::captions.size());

    for (size_t i = 0; i < layout::captions.size(); ++i)
    {
        auto& label = *labels[i];
        addAndMakeVisible (label);
        label.setBounds (layout::captions[i]->bounds);
        label.setJustificationType (juce::Justification::centred);
        label.setText (layout::captions[i]->text, juce::dontSendNotification);
        label.setFont (captionFont());
        label.setColour (juce::Label::textColourId, palette::caption);
    }
}

void DriftwellPluginWindow::setUpKnobDisplays()
{
    // Counted by index because placeOf() needs the knob's position in the list.
    for (int i = 0; i < knobs.size(); ++i)
    {
        auto* knob = knobs[i];
        const auto offset = placeOf (i).bubbleOffset;

        knob->displayMode = orrel::OrrelKnob::bubbleDisplay;
        // The value appears in the bubble instead, so the label that layoutControls() styled is
        // not shown.
        knob->valueLabel.setVisible (false);
        // As a child of the window the bubble can extend beyond its knob, which would clip it, and
        // it is scaled along with the window.
        knob->bubbleParent = this;
        knob->addBubblesToParent = true;
        knob->popupDistance = layout::knobPopupDistance;
        knob->popupArrowLength = layout::knobPopupArrowLength;
        knob->addListener (this);
        knob->addActionListener (this);
        knob->popupPlacements = juce::BubbleComponent::below;
        knob->bubbleOpacity = 0.95f;
        knob->bubbleOffsetX = (float) offset.x;
        knob->bubbleOffsetY = (float) offset.y;
        knob->leftHandedMouse = processor.leftHandedMouse.load (std::memory_order_relaxed);
    }
}

void DriftwellPluginWindow::takeOverStoredLocks()
{
    // The locks the processor holds (from the host's state, or an earlier
    // window) show on the controls, so that they say what presets will skip.
    const auto stored = processor.lockedParameterNames.get();

    // Compares full parameter names, spaces included, as applyStateXml() does for locked names;
    // the state's attribute names have their spaces removed and would not match. A control without
    // a parameter counts as not stored.
    const auto isStored = [&stored] (const juce::AudioProcessorParameter* parameter) {
        return parameter != nullptr && stored.contains (orrel::parameterNameOf (*parameter));
    };

    // This pass sets locks and clears none: a control whose name is not stored keeps the state it
    // has.
    for (auto* knob : knobs)
        if (isStored (knob->attachedParameter))
            knob->setLocked (true);

    for (auto* button : toggleButtons)
        if (isStored (button->attachedParameter))
            button->setLocked (true);
}
