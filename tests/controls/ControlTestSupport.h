#pragma once

#include <controls/OrrelLookAndFeel.h>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** What the tests of the control library share: synthesised mouse events that
    the controls' modifier reader agrees with, listeners that count and record,
    parameters that count what is done to them, and filmstrips whose pixels
    tell which frame was drawn. */
namespace testing_support
{
    /** A mouse event on a component as the framework delivers it. Each event
        gets a later time than the one before, as the slider's wheel handling
        ignores a repeat of the last time. */
    juce::MouseEvent mouseEvent (juce::Component& component,
                                 juce::Point<float> position,
                                 juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier,
                                 int numberOfClicks = 1,
                                 juce::Point<float> downPosition = {},
                                 juce::Component* eventComponent = nullptr);

    /** A left click in the middle of a component. */
    juce::MouseEvent clickOn (juce::Component& component);

    /** Drives a control with synthesised mouse events, calling its handlers
        directly, and answers the control library's modifier reader for its own
        life: buttons while pressed, the keys always.

        Press, drag and release take positions relative to the control; events
        from a child (a control's label) are sent with that child as the event's
        component. */
    class SyntheticMouse
    {
    public:
        explicit SyntheticMouse (juce::Component& target);
        ~SyntheticMouse();

        /** Keys held from now on (Alt, Shift, Ctrl); no buttons. */
        void holdKeys (juce::ModifierKeys keys);

        void enter();
        void exit();
        void press (juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier, juce::Point<float> at = { -1.0f, -1.0f });
        void dragBy (float dx, float dy);
        void release();
        void click (juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier);

        /** Two clicks in the framework's order: down, up, down, up, then the
            double-click, sent from the given component (the target by default). */
        void doubleClick (juce::Component* from = nullptr);

        /** One wheel step; dy above 0 turns up, dx above 0 turns right. */
        void wheel (float dy, bool reversed = false, float dx = 0.0f);

        /** What the modifier reader says now. */
        juce::ModifierKeys current() const;

    private:
        juce::MouseEvent event (int clicks, juce::Component* from = nullptr) const;

        juce::Component& target;
        juce::ModifierKeys keys, buttons;
        juce::Point<float> downPosition, position;

        JUCE_DECLARE_NON_COPYABLE (SyntheticMouse)
    };

    /** Clicks a control whose menus open inside the given window (the
        library's look-and-feel puts them there) and returns the menu that
        opened, or null. Needs a display. */
    juce::Component* clickForMenu (juce::Component& control,
                                   juce::Component& window,
                                   juce::ModifierKeys buttons = juce::ModifierKeys::rightButtonModifier,
                                   juce::ModifierKeys keys = {});

    /** The menu window opened last inside the given window, or null. */
    juce::Component* newestMenuIn (juce::Component& window, int childrenBefore);

    /** Sends a key to an open menu, as the keyboard would. */
    void pressKey (juce::Component& menu, int keyCode);

    /** Real mouse and keyboard input delivered through a window's peer, so the
        framework's own dispatch (clicks, double-clicks, focus, mouse listeners)
        runs; the modifier reader is told what is held, as the system would
        know. Positions are relative to the window; each event pumps the
        message loop briefly. */
    class PeerInput
    {
    public:
        explicit PeerInput (juce::Component& window);
        ~PeerInput();

        void moveTo (juce::Point<float> at);
        void press (juce::ModifierKeys keys = {}, int button = juce::ModifierKeys::leftButtonModifier);
        void dragTo (juce::Point<float> at);
        void release();

        /** A left click: moves there, presses and releases. */
        void click (juce::Point<float> at);

        void type (const juce::String& text);

        /** The editor answers Return through a message of its own. */
        void pressReturn();

        /** Lets time pass, so that the next press starts a click of its own. */
        void pause() { time += 1000; }

    private:
        void send (juce::Point<float> at, juce::ModifierKeys modifiers);

        juce::Component& window;
        juce::ModifierKeys held;
        juce::Point<float> position;
        juce::int64 time = juce::Time::currentTimeMillis();

        JUCE_DECLARE_NON_COPYABLE (PeerInput)
    };

    /** Counts change messages. */
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    /** Counts the clicks a button reports to its listeners. */
    struct ClickCounter : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++count; }
        int count = 0;
    };

    /** Collects action messages in the order they arrive. */
    struct ActionRecorder : juce::ActionListener
    {
        void actionListenerCallback (const juce::String& message) override { messages.add (message); }
        juce::StringArray messages;
    };

    /** Records a slider's notifications as "start", "value", "end". */
    struct SliderRecorder : juce::Slider::Listener
    {
        void sliderValueChanged (juce::Slider*) override { events.add ("value"); }
        void sliderDragStarted (juce::Slider*) override { events.add ("start"); }
        void sliderDragEnded (juce::Slider*) override { events.add ("end"); }
        juce::String sequence() const { return events.joinIntoString (" "); }
        juce::StringArray events;
    };

    /** A parameter that counts what is done to it. Its texts are longer than
        the four characters a knob asks for, as the product's are ("50.0 %");
        it reads a number as a percentage ("50%" is 0.5). */
    class FakeParameter : public juce::AudioProcessorParameter
        , private juce::AudioProcessorParameter::Listener
    {
    public:
        explicit FakeParameter (const juce::String& name = "Depth L", float defaultValue = 0.5f, int numSteps = 0x7fffffff);
        ~FakeParameter() override;

        float getValue() const override { return value; }
        void setValue (float newValue) override;
        float getDefaultValue() const override { return defaultValue; }
        juce::String getName (int maximumLength) const override { return name.substring (0, maximumLength); }
        juce::String getLabel() const override { return {}; }
        int getNumSteps() const override { return numSteps; }
        juce::String getText (float normalisedValue, int) const override;
        float getValueForText (const juce::String& text) const override;

        int valueChanges = 0;
        int gestureStarts = 0;
        int gestureEnds = 0;

    protected:
        const juce::String name;
        const float defaultValue;
        const int numSteps;
        float value;

    private:
        void parameterValueChanged (int, float) override { ++valueChanges; }
        void parameterGestureChanged (int, bool starting) override { ++(starting ? gestureStarts : gestureEnds); }
    };

    /** A discrete parameter over named choices ("Ramp Down" is one of them). */
    class FakeChoiceParameter : public FakeParameter
    {
    public:
        explicit FakeChoiceParameter (juce::StringArray choiceNames = { "Sine", "Triangle", "Square", "Ramp Up", "Ramp Down" });

        bool isDiscrete() const override { return true; }
        juce::String getText (float normalisedValue, int) const override;
        float getValueForText (const juce::String& text) const override;

    private:
        const juce::StringArray choices;
    };

    /** The processor the fake parameters belong to, so that their change
        gestures reach a host as a real parameter's would. */
    class FakeParameterHost : public juce::AudioProcessor
    {
    public:
        FakeParameterHost() = default;

        /** Adds a parameter, which the host owns from then on. */
        template <typename Parameter>
        Parameter& add (std::unique_ptr<Parameter> parameter)
        {
            auto& added = *parameter;
            addParameter (parameter.release());
            return added;
        }

        using juce::AudioProcessor::processBlock;

        const juce::String getName() const override { return "host"; }
        void prepareToPlay (double, int) override {}
        void releaseResources() override {}
        void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
        double getTailLengthSeconds() const override { return 0.0; }
        bool acceptsMidi() const override { return false; }
        bool producesMidi() const override { return false; }
        juce::AudioProcessorEditor* createEditor() override { return nullptr; }
        bool hasEditor() const override { return false; }
        int getNumPrograms() override { return 1; }
        int getCurrentProgram() override { return 0; }
        void setCurrentProgram (int) override {}
        const juce::String getProgramName (int) override { return {}; }
        void changeProgramName (int, const juce::String&) override {}
        void getStateInformation (juce::MemoryBlock&) override {}
        void setStateInformation (const void*, int) override {}
    };

    /** A menu as one line of text: "text=id" per item ("*" after a ticked
        one, "(off)" after a disabled one), "|" per separator and
        "name[...]" per sub-menu. */
    juce::String describeMenu (const juce::PopupMenu& menu);

    /** The product's look-and-feel data with other padlock artwork. */
    orrel::OrrelLookAndFeel::Product productWithPadlocks (orrel::LockArtwork padlocks);

    /** A filmstrip of frames stacked top to bottom, each filled with a colour
        whose red channel is the frame's number. */
    juce::Image makeFilmstrip (int numFrames, int frameWidth, int frameHeight);

    /** The frame number painted at a pixel, or -1 where nothing was painted. */
    int frameAt (const juce::Image& painted, int x, int y);
}
