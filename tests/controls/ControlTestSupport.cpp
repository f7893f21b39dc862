/*
 * Supplies the control tests with input, parameters and results that are easy to compare.
 * SyntheticMouse calls a control's handlers itself, while PeerInput sends events through a
 * window's peer and leaves the framework to find the target. Both install a function in the one
 * shared modifier reader and clear it when they are destroyed, so their lives must not overlap.
 * The fake parameters count their notifications, and menus and painted pixels are turned into text
 * and frame numbers.
 */
#include "ControlTestSupport.h"

#include <TestSupport.h>
#include <controls/ModifierReader.h>
#include <core/ProductLook.h>

namespace testing_support
{
    namespace
    {
        juce::Time nextEventTime()
        {
            // The clock is read on the first call only; after that each event adds one
            // millisecond, so two events made within the same real millisecond still differ,
            // whichever control they go to.
            static juce::int64 milliseconds = juce::Time::currentTimeMillis();
            return juce::Time (++milliseconds);
        }
    }

    juce::MouseEvent mouseEvent (juce::Component& component,
                                 juce::Point<float> position,
                                 juce::ModifierKeys modifiers,
                                 int numberOfClicks,
                                 juce::Point<float> downPosition,
                                 juce::Component* eventComponent)
    {
        const auto time = nextEventTime();
        auto* from = eventComponent != nullptr ? eventComponent : &component;

        // The press time equals the event time and the last argument says that the mouse was not
        // dragged, for drag events too. A handler that asks the event for the length of the press
        // or for a drag gets 0 and false; only the positions show movement. A position is passed
        // on as it is, also when the event comes from a child.
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 position,
                 modifiers,
                 juce::MouseInputSource::defaultPressure,
                 juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation,
                 juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY,
                 from,
                 from,
                 time,
                 downPosition,
                 time,
                 numberOfClicks,
                 false };
    }

    juce::MouseEvent clickOn (juce::Component& component)
    {
        const auto centre = component.getLocalBounds().getCentre().toFloat();
        return mouseEvent (component, centre, juce::ModifierKeys::leftButtonModifier, 1, centre);
    }

    //==============================================================================
    PeerInput::PeerInput (juce::Component& w)
        : window (w)
    {
        // The reader calls back into this object, so the destructor has to take the function out
        // again.
        orrel::ModifierReader::replace ([this] { return held; });
    }

    PeerInput::~PeerInput()
    {
        orrel::ModifierReader::replace ({});
    }

    void PeerInput::moveTo (juce::Point<float> at) { send (at, held); }

    void PeerInput::press (juce::ModifierKeys keys, int button)
    {
        // Updated before sending, so that a handler asking the modifier reader already sees the
        // button down.
        held = keys.withFlags (button);
        send (position, held);
    }

    void PeerInput::dragTo (juce::Point<float> at) { send (at, held); }

    void PeerInput::release()
    {
        // The button is lifted before the event goes out while the keys stay, so a Shift-click
        // ends with Shift alone; the keys are let go after that.
        held = held.withoutMouseButtons();
        send (position, held);
        held = {};
    }

    void PeerInput::click (juce::Point<float> at)
    {
        // press() sends the last position, so the mouse has to be moved there first.
        moveTo (at);
        press();
        release();
    }

    // The peer hands keys to the component with the focus, so a text field must have it before
    // this is called. Nothing is pumped here.
    void PeerInput::type (const juce::String& text)
    {
        for (auto character : text)
            window.getPeer()->handleKeyPress (juce::KeyPress (character, {}, character));
    }

    void PeerInput::pressReturn()
    {
        window.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
        pumpMessages (20);
    }

    void PeerInput::send (juce::Point<float> at, juce::ModifierKeys modifiers)
    {
        position = at;
        // Events lie 40 ms apart and a click is three of them, so two clicks in a row press 120 ms
        // apart and can count as a double-click. pause() puts more than a second between them.
        time += 40;
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                            at,
                                            modifiers,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation,
                                            time);
        pumpMessages (10);
    }

    //==============================================================================
    SyntheticMouse::SyntheticMouse (juce::Component& c)
        : target (c)
        , position (c.getLocalBounds().getCentre().toFloat())
    {
        orrel::ModifierReader::replace ([this] { return current(); });
    }

    SyntheticMouse::~SyntheticMouse()
    {
        orrel::ModifierReader::replace ({});
    }

    void SyntheticMouse::holdKeys (juce::ModifierKeys newKeys)
    {
        // Buttons are stripped because press and release keep track of them separately; current()
        // joins the two.
        keys = newKeys.withoutMouseButtons();
    }

    juce::ModifierKeys SyntheticMouse::current() const
    {
        return keys.withFlags (buttons.getRawFlags());
    }

    juce::MouseEvent SyntheticMouse::event (int clicks, juce::Component* from) const
    {
        return mouseEvent (target, position, current(), clicks, downPosition, from);
    }

    void SyntheticMouse::enter()
    {
        target.mouseEnter (event (1));
    }

    void SyntheticMouse::exit()
    {
        target.mouseExit (event (1));
    }

    void SyntheticMouse::press (juce::ModifierKeys pressed, juce::Point<float> at)
    {
        // The default position of -1 means "stay where the mouse is", which after a drag is where
        // the drag ended. Only x is tested.
        if (at.x >= 0.0f)
            position = at;

        downPosition = position;
        buttons = pressed.withOnlyMouseButtons();
        target.mouseDown (event (1));
    }

    void SyntheticMouse::dragBy (float dx, float dy)
    {
        // downPosition stays put: a press at (10, 10) followed by dragBy (0, -5) gives an event at
        // (10, 5) that still names (10, 10) as its start.
        position += { dx, dy };
        target.mouseDrag (event (1));
    }

    // The event is made first and still carries the button that goes up, while the modifier reader
    // already reports it as released when the handler runs.
    void SyntheticMouse::release()
    {
        // The released button no longer counts as held.
        const auto withButtons = event (1);
        buttons = {};
        target.mouseUp (withButtons);
    }

    void SyntheticMouse::click (juce::ModifierKeys pressed)
    {
        press (pressed);
        release();
    }

    void SyntheticMouse::doubleClick (juce::Component* from)
    {
        // The first click comes from the target itself; the given child is the sender of the
        // second press and release and of the double-click, which carry a click count of 2.
        click();
        buttons = juce::ModifierKeys::leftButtonModifier;
        target.mouseDown (event (2, from));
        const auto second = event (2, from);
        buttons = {};
        target.mouseUp (second);
        target.mouseDoubleClick (second);
    }

    void SyntheticMouse::wheel (float dy, bool reversed, float dx)
    {
        juce::MouseWheelDetails details;
        details.deltaX = dx;
        details.deltaY = dy;
        details.isReversed = reversed;
        // Neither smooth nor inertial, so the control sees the step of a notched wheel and not a
        // trackpad's scrolling.
        details.isSmooth = false;
        details.isInertial = false;
        target.mouseWheelMove (event (1), details);
    }

    //==============================================================================
    juce::Component* clickForMenu (juce::Component& control, juce::Component& window, juce::ModifierKeys buttons, juce::ModifierKeys keys)
    {
        // Counted before the click, since a menu shows itself only as one more child of the
        // window. The mouse is destroyed on return, so its keys are no longer held when the caller
        // uses the menu.
        const auto before = window.getNumChildComponents();
        SyntheticMouse mouse (control);
        mouse.holdKeys (keys);
        mouse.click (buttons);
        return newestMenuIn (window, before);
    }

    juce::Component* newestMenuIn (juce::Component& window, int childrenBefore)
    {
        const auto count = window.getNumChildComponents();
        // A new child goes to the front, which is the end of the list. If the count has not grown,
        // no menu opened and the result is null.
        return count > childrenBefore ? window.getChildComponent (count - 1) : nullptr;
    }

    void pressKey (juce::Component& menu, int keyCode)
    {
        menu.keyPressed (juce::KeyPress (keyCode));
    }

    //==============================================================================
    FakeParameter::FakeParameter (const juce::String& parameterName, float defaultNormalised, int steps)
        : name (parameterName)
        , defaultValue (defaultNormalised)
        , numSteps (steps)
        , value (defaultNormalised)
    {
        // The parameter listens to itself, so changes and gestures sent through the host-notifying
        // calls are counted. A bare setValue() stores the value without counting.
        addListener (this);
    }

    FakeParameter::~FakeParameter()
    {
        removeListener (this);
    }

    void FakeParameter::setValue (float newValue)
    {
        value = newValue;
    }

    juce::String FakeParameter::getText (float normalisedValue, int) const
    {
        return juce::String (normalisedValue * 100.0f, 1) + " %";
    }

    float FakeParameter::getValueForText (const juce::String& text) const
    {
        // Reads the leading number and ignores the rest: "50%" gives 0.5, "150%" is held at 1, and
        // text without a number gives 0.
        return juce::jlimit (0.0f, 1.0f, text.getFloatValue() / 100.0f);
    }

    FakeChoiceParameter::FakeChoiceParameter (juce::StringArray choiceNames)
        : FakeParameter ("Waveform L", 0.0f, choiceNames.size())
        , choices (std::move (choiceNames))
    {
    }

    juce::String FakeChoiceParameter::getText (float normalisedValue, int) const
    {
        // With five choices 0.5 becomes index 2, "Square", and 1.0 becomes index 4, "Ramp Down".
        return choices[juce::roundToInt (normalisedValue * (float) (choices.size() - 1))];
    }

    float FakeChoiceParameter::getValueForText (const juce::String& text) const
    {
        // The inverse of getText: "Ramp Up" is 3 / 4 = 0.75. An unknown text counts as the first
        // choice, and the lower limit of 1 avoids a division by zero when there is a single
        // choice.
        return juce::jmax (0, choices.indexOf (text)) / (float) juce::jmax (1, choices.size() - 1);
    }

    //==============================================================================
    juce::String describeMenu (const juce::PopupMenu& menu)
    {
        juce::StringArray parts;

        // The iterator stays on one level, so a sub-menu is described by a call of its own, and an
        // empty one comes out as "Empty[]".
        for (juce::PopupMenu::MenuItemIterator iterator (menu); iterator.next();)
        {
            const auto& item = iterator.getItem();

            if (item.isSeparator)
                parts.add ("|");
            else if (item.subMenu != nullptr)
                parts.add (item.text + "[" + describeMenu (*item.subMenu) + "]");
            else
                parts.add (item.text + "=" + juce::String (item.itemID) + (item.isTicked ? "*" : "") + (item.isEnabled ? "" : "(off)"));
        }

        return parts.joinIntoString (" ");
    }

    orrel::OrrelLookAndFeel::Product productWithPadlocks (orrel::LockArtwork padlocks)
    {
        auto product = driftwell::lookAndFeelProduct();
        product.lockArtwork = std::move (padlocks);
        return product;
    }

    juce::Image makeFilmstrip (int numFrames, int frameWidth, int frameHeight)
    {
        juce::Image strip (juce::Image::ARGB, frameWidth, numFrames * frameHeight, true, juce::SoftwareImageType());
        juce::Graphics g (strip);

        for (int frame = 0; frame < numFrames; ++frame)
        {
            // The red channel holds 0 to 255, so frame numbers repeat after 256 frames. Every
            // frame is opaque, which keeps frame 0, with no red at all, apart from a pixel that
            // was never painted.
            g.setColour (juce::Colour ((juce::uint8) frame, (juce::uint8) 0x80, (juce::uint8) 0x40));
            g.fillRect (0, frame * frameHeight, frameWidth, frameHeight);
        }

        return strip;
    }

    int frameAt (const juce::Image& painted, int x, int y)
    {
        const auto pixel = painted.getPixelAt (x, y);
        // The number is right only for pixels copied unblended; scaling or transparency would
        // change the red value.
        return pixel.getAlpha() == 0 ? -1 : pixel.getRed();
    }
}
