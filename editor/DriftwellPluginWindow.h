#pragma once

#include "AboutWindow.h"
#include "PresetFileActions.h"
#include "WaveformBox.h"
#include "WindowLayout.h"

#include <controls/ComboboxSubmenu.h>
#include <controls/OrrelButton.h>
#include <controls/OrrelKnob.h>
#include <controls/OrrelTopBox.h>
#include <core/settings/ProductIdentity.h>
#include <notifications/NotificationWindow.h>
#include <notifications/OrrelTopNotificationAmount.h>

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_opengl/juce_opengl.h>

#include <array>
#include <map>
#include <memory>

class DriftwellAudioProcessor;
class DriftwellAudioProcessorEditor;

/** The whole visible plug-in: one 700 x 340 component that holds every
    control at the place the layout table gives it. The editor shows it
    scaled, so nothing here is ever laid out again; the background picture
    paints the whole surface.

    The window listens to every control and turns what they report into
    parameter changes the host sees, page switches and the processor's list
    of locked parameters; its 55 ms tick copies the processor's values back
    into the controls, so automation and restored states show. Message
    thread only.

    One class, several files, by what the members do:
    - DriftwellPluginWindow.cpp: construction and destruction, the images, the
      building, placing and binding of every control, OpenGL and the locks
      taken over from the processor;
    - DriftwellPluginWindowBindings.cpp: the listener callbacks, change
      gestures, pages, the Rate knobs' two faces, the lock list and the tick;
    - DriftwellPluginWindowActions.cpp: the top bar's actions (presets, the
      randomiser, the notification list);
    - DriftwellPluginWindowMenus.cpp: the options menu and the links menu.
*/
class DriftwellPluginWindow : public juce::Component
    , public juce::Slider::Listener
    , public juce::ChangeListener
    , public juce::Button::Listener
    , public juce::ActionListener
    , public juce::MultiTimer
    , public juce::OpenGLRenderer
{
public:
    DriftwellPluginWindow (DriftwellAudioProcessor&, DriftwellAudioProcessorEditor&);
    ~DriftwellPluginWindow() override;

    void paint (juce::Graphics&) override {}
    void resized() override {}

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void buttonClicked (juce::Button*) override;
    void buttonStateChanged (juce::Button*) override {}
    void actionListenerCallback (const juce::String& message) override;
    void timerCallback (int timerId) override;

    /** Lets the new context go from the render thread, which would otherwise
        hold it until its first frame that draws (see the source). */
    void newOpenGLContextCreated() override;

    // The context only draws the components.
    void renderOpenGL() override {}
    void openGLContextClosing() override {}

    /** Shows page 0 (left), 1 (right) or 2 (linked); nothing for the page
        already applied. */
    void setPage (int page);

    /** Gives the Rate knobs of 0 (left), 1 (right) or 2 (both, from the left
        Sync) the face their Sync parameter asks for. */
    void updateRateKnobMode (int which);

    /** Rewrites the processor's locked-parameter names from the lock flags of
        the knobs, then of the toggle buttons, in their orders. */
    void rebuildLockedParameterList();

    /** Attaches the OpenGL context to the editor, or detaches it; a display
        that cannot draw through OpenGL never gets it attached. */
    void setOpenGLAttached (bool shouldAttach);

    //==============================================================================
    // What the top bar's buttons do.

    /** Opens the save dialog for the current state. */
    void savePresetAs() { presetFileActions.savePresetAs(); }

    /** Asks whether to move the current preset to the trash. */
    void confirmDeletePreset() { presetFileActions.confirmDeletePreset(); }

    /** A random value for every knob, toggle and waveform selector that is not
        locked against the randomiser, drawn from getRandom. */
    void randomizeParameters();

    /** Fills the notification list and opens it: the processor's records, or
        one inert entry when there are none or notifications are off; then
        the unread badge and flag are cleared, unless notifications are off. */
    void showNotifications();

    /** Rebuilds the options menu from the current values and shows it under
        the Options button. */
    void showOptionsMenu();

    /** Shows the links menu under the logo. */
    void showSocialMenu();

    /** Fills the options menu from the current values and settings. */
    void buildOptionsMenu();

    /** Gives the editor the size of the scale at once and stores the scale. */
    void setWindowScale (double scale);

    /** Stores notifications as switched to the opposite of the value shown. */
    void toggleNotifications (bool shownValue);

    /** Flips and stores left-handed mouse operation and hands it to every knob
        and toggle button. */
    void toggleLeftHandedMouse();

    /** Flips and stores OpenGL drawing and attaches or detaches the context. */
    void toggleOpenGL();

    /** The refresh tick's timer. */
    static constexpr int refreshTimer = 0;

    /** Every knob: Rate, Depth, Phase, Stages and Feedback of the left
        channel, the same of the right, then Dry and Wet. */
    const juce::Array<orrel::OrrelKnob*>& getKnobs() const noexcept { return knobs; }

    /** Bypass, then Invert and Sync of the left channel, then of the right. */
    const juce::Array<orrel::OrrelButton*>& getToggleButtons() const noexcept { return toggleButtons; }

    /** The page buttons by page, and the top bar's buttons. */
    orrel::OrrelButton& getPageButton (int page) noexcept { return pageButtons[(size_t) page]; }
    orrel::OrrelButton& getLogoButton() noexcept { return logoButton; }
    orrel::OrrelButton& getNotificationsButton() noexcept { return notificationsButton; }
    orrel::ComboboxSubmenu& getPresetBox() noexcept { return presetBox; }
    WaveformBox& getWaveformBox (int channel) noexcept { return waveformBoxes[(size_t) channel]; }
    AboutWindow& getAboutWindow() noexcept { return aboutWindow; }

    int getCurrentPage() const noexcept { return currentPage; }
    juce::OpenGLContext& getOpenGLContext() noexcept { return openGLContext; }
    orrel::NotificationWindow& getNotificationWindow() noexcept { return notificationWindow; }
    orrel::OrrelTopNotificationAmount& getNotificationBadge() noexcept { return notificationBadge; }
    orrel::OrrelButton& getOptionsButton() noexcept { return optionsButton; }
    const juce::PopupMenu& getOptionsMenu() const noexcept { return optionsMenu; }
    const juce::PopupMenu& getSocialMenu() const noexcept { return socialMenu; }

    /** The randomiser's source; randomly seeded with the window. */
    juce::Random& getRandom() noexcept { return random; }

private:
    void loadImages();
    /** Builds the window's frame and top bar: the background, logo, product
        name, preset panel and box, the top-bar buttons with their actions,
        the notification badge and popup, and the bypass button. */
    void setupControls();
    /** Builds, places and binds the channel controls (knobs, shape selectors,
        Invert and Sync), the page buttons and the mix knobs, with their
        captions, value displays and listeners, then shows the page. */
    void layoutControls();
    const juce::Image& imageOf (const layout::Filmstrip&) const;
    /** The layout entry of a knob by its index in knobs. */
    static const layout::Knob& placeOf (int knobIndex);
    void addKnob (orrel::OrrelKnob&, juce::AudioProcessorParameter&, const layout::Knob&);
    void setUpTopBarButton (orrel::OrrelButton&, const layout::Button&, const juce::Image& normal, const juce::Image& down, const juce::String& title);
    void addToggle (orrel::OrrelButton&, juce::AudioProcessorParameter&, const layout::Button&, const juce::Image& normal, const juce::Image& down);
    void addPageButtons();
    void setUpToggleListeners();
    void addWaveformBox (int channel);

    /** Shows the processor's shape and phase of a channel in its preview;
        recomputed only when one of them changed. */
    void refreshPreview (int channel);
    void setUpKnobDisplays();
    void addCaptions();
    void takeOverStoredLocks();
    void pageButtonPressed (int page);
    void presetChosen();

    /** Gives each top-bar button its click action. */
    void setUpTopBarActions();

    /** Fills the links menu, once. */
    void buildSocialMenu();

    /** Gives one Rate knob the free-running or the tempo-synced face. */
    void applyRateMode (int channel, bool synced);

    /** Switches a Rate knob whose governing Sync has changed since its face was
        set, whoever changed it; the Sync itself is left alone. */
    void followSyncInRateKnobs();
    bool isSynced (int channel) const;

    /** Ends every change gesture a knob has left open. */
    void endOpenGestures();

    /** The down and the normal picture of a button. */
    struct ButtonImages
    {
        juce::Image down, normal;
    };

    AboutWindow aboutWindow;
    orrel::NotificationWindow notificationWindow;
    juce::Image backgroundImage;
    juce::ImageComponent background;
    juce::PopupMenu socialMenu;
    juce::PopupMenu optionsMenu;
    ButtonImages prevPresetImages, nextPresetImages, saveImages, deleteImages, randomizerImages, notificationsImages, optionsImages, bypassImages;
    juce::Label pluginNameLabel;
    std::unique_ptr<juce::Drawable> logo;
    orrel::OrrelTopBox presetPanel;
    orrel::OrrelTopBox toolsPanel;
    orrel::OrrelTopNotificationAmount notificationBadge;
    orrel::ComboboxSubmenu presetBox;
    orrel::OrrelButton logoButton;
    orrel::OrrelButton prevPresetButton, nextPresetButton, savePresetButton, deletePresetButton, randomizerButton, notificationsButton, optionsButton, bypassButton;

    juce::Image knobFilmstrip, tempoFilmstrip, stagesFilmstrip, mixFilmstrip;
    std::array<orrel::OrrelKnob, 2> rateKnob, depthKnob, phaseKnob, feedbackKnob, stagesKnob;
    orrel::OrrelKnob dryKnob, wetKnob;

    ButtonImages invertImages, syncImages;
    std::array<ButtonImages, 3> pageImages;
    std::array<orrel::OrrelButton, 2> invertButton, syncButton;

    juce::Label invertCaption, syncCaption, phaseCaption, rateCaption, depthCaption, stagesCaption, feedbackCaption, dryCaption, wetCaption;

    std::array<orrel::OrrelButton, 3> pageButtons;

    juce::Array<orrel::OrrelKnob*> knobs;
    juce::Array<orrel::OrrelButton*> toggleButtons;
    std::array<WaveformBox, 2> waveformBoxes;

    int currentPage = -1;
    juce::Random random;
    ProductIdentity settings;

    /** Save and delete, with the save dialog; it goes before the controls it uses. */
    PresetFileActions presetFileActions;
    juce::OpenGLContext openGLContext;

    /** The face each Rate knob shows: tempo-synced or free-running. */
    std::array<bool, 2> rateKnobSynced {};

    /** Change gestures begun by knob drags and not yet ended, by parameter;
        a gesture begins with the first drag start and ends with the last end. */
    std::map<juce::AudioProcessorParameter*, int> openGestures;

    DriftwellAudioProcessor& processor;
    DriftwellAudioProcessorEditor& editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DriftwellPluginWindow)
};
