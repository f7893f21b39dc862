#pragma once

#include "ParameterLock.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** The library's two-image button, set up in one of two ways.

        An action button (setPositionAndImages) does not toggle: it shows its
        down image from the press until 80 ms after the release, and its owner
        reacts to the click. A parameter toggle (attachToParameter) flips at
        each press, takes its first state and its title from the parameter and
        offers the parameter-lock menu; its owner writes the parameter and keeps
        the button in step with it (syncToParameter).

        Either way the down image shows exactly while the toggle state is on:
        hovering and holding alone never change the picture. The button never
        writes its parameter. Message thread only.

        The members the owner reads and sets are public, under the names it uses.
    */
    class OrrelButton : public juce::ImageButton
        , public juce::ActionBroadcaster
        , public juce::Timer
        , public LockFlags
    {
    public:
        /** How long an action button keeps its down image after the release. */
        static constexpr int releaseMilliseconds = 80;

        OrrelButton();
        ~OrrelButton() override;

        /** The normal and down pictures at the given opacity, drawn fitted into
            the button with their proportions kept; the button takes the normal
            picture's size now. imageWidth and imageHeight become that size
            (0 x 0 for a null picture). */
        void setImages (const juce::Image& normal, const juce::Image& down, float opacity);

        /** Sets up an action button at (x, y), sized by its normal picture and
            triggered on the press; the listener, when given, is registered once. */
        void setPositionAndImages (const juce::Image& normal, const juce::Image& down, int x, int y, juce::Button::Listener* listener);

        /** Sets up a toggle at (x, y), triggered on the press, bound to the
            parameter (or to none): its state is on when the value is above
            0.5, its title is the parameter's name, and it offers the lock menu. */
        void attachToParameter (juce::AudioProcessorParameter* parameter, const juce::Image& normal, const juce::Image& down, int x, int y);

        /** Sizes the button to its picture divided by the divisor (1 to 3; any
            other means 1) and puts the lock icon at its top-left corner plus
            (2, 2): in the button's parent when it has one, else in the button. */
        void setImageScale (int divisor);

        /** Locks or unlocks; a button whose lock is not enabled ends up locked
            whatever the value, and so never takes part in randomisation. */
        void setLocked (bool shouldBeLocked);

        /** Copies the bound parameter's state in without notifying anyone. */
        void syncToParameter();

        /** Registers a click listener and a listener for the lock messages;
            either may be null. */
        void addListeners (juce::Button::Listener* buttonListener, juce::ActionListener* actionListener);

        /** Rebuilds the lock menu for the current state and returns it. */
        juce::PopupMenu& rebuildContextMenu();

        /** Answers the lock menu: entries 1 to 4. */
        void handleMenuResult (int menuId);

        //==============================================================================
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
        void visibilityChanged() override;
        void lookAndFeelChanged() override;
        void moved() override;
        void parentHierarchyChanged() override;
        void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

        void timerCallback() override;

        //==============================================================================
        /** Divisor from picture pixels to button pixels, 1 to 3. */
        int imageScale = 1;
        /** Size of the normal picture last set. */
        int imageWidth = 1, imageHeight = 1;

        /** Shown while the button is visible and locked. */
        LockIcon lockIcon;

        /** Swaps the mouse buttons of a press; the owner sets it. */
        bool leftHandedMouse = false;

        /** Not owned. */
        juce::AudioProcessorParameter* attachedParameter = nullptr;

    private:
        void placeLockIcon();

        juce::PopupMenu contextMenu;
        float imageOpacity = 1.0f;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelButton)
    };
}
