#pragma once

#include "ParameterLock.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orrel
{
    /** The library's drop-down choice for a parameter: a combo box with a
        parameter lock and its padlock, a right-click menu with the lock items
        and optionally a "MIDI Learn" sub-menu, optional previous/next click
        zones with arrows that show on hover, stepping limited to one item per
        100 ms, and optionally a picture per item shown in place of the text.

        Menu choices reach the owner as action messages; the owner sets
        learnState to 2 and learnedController once a controller is learned.
        Message thread only. The members the owner sets are public, under the
        names it uses.
    */
    class OrrelBox : public juce::ComboBox
        , public juce::ActionBroadcaster
        , public juce::MultiTimer
        , public LockFlags
    {
    public:
        /** Ids of the MultiTimer base. */
        enum TimerId
        {
            arrowDimTimer = 0,
            listWatchTimer = 1,
            /** Runs for 1000 ms after a step and 50 ms after the item list
                closes; an owner may leave the box alone meanwhile. */
            holdTimer = 2,
            stepRateTimer = 10,
            deferredStepTimer = 11
        };

        /** Menu ids of the learn items; the lock entries take 5 to 8. */
        enum LearnMenuId
        {
            learnMenuId = 9,
            stopLearningMenuId = 10,
            removeLearnedMenuId = 11
        };

        /** Values of learnState. */
        enum LearnState
        {
            notLearning = 0,
            learning = 1,
            controllerLearned = 2
        };

        /** Arrow opacity on hover, and right after a step. */
        static constexpr float hoverArrowAlpha = 0.42f;
        static constexpr float steppedArrowAlpha = 0.9f;

        explicit OrrelBox (const juce::String& boxName = {});
        ~OrrelBox() override;

        /** Selects the next (direction 1) or previous (-1) enabled item, with
            wrap-around; within 100 ms of a step the choice waits for the end
            of that time, and later steps in it replace the waiting one. */
        void step (int direction);

        /** Locks or unlocks, when the lock is enabled; randomLocked follows. */
        void setLocked (bool shouldBeLocked);

        /** Rebuilds the right-click menu for the current state and returns it. */
        juce::PopupMenu& rebuildContextMenu();

        /** Answers the right-click menu: lock entries 5 to 8, learn entries 9 to 11. */
        void handleMenuResult (int menuId);

        juce::Component& getPreviousArrow() const noexcept { return *previousArrow; }
        juce::Component& getNextArrow() const noexcept { return *nextArrow; }
        const juce::ImageComponent& getImageDisplay() const noexcept { return imageDisplay; }

        //==============================================================================
        void mouseMove (const juce::MouseEvent&) override;
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
        void visibilityChanged() override;
        juce::MouseCursor getMouseCursor() override;
        void resized() override;
        void lookAndFeelChanged() override;

        void timerCallback (int timerId) override;

        //==============================================================================
        /** The right-click menu has the "MIDI Learn" sub-menu. */
        bool midiLearnOffered = false;
        /** A LearnState. */
        int learnState = notLearning;
        /** Set to 1 by "Remove CC"; the owner clears it. */
        int removeLearnedRequest = 0;
        /** The learned controller shown in "Remove CC". */
        int learnedController = 0;
        /** Swaps the mouse buttons of a press. */
        bool leftHandedMouse = false;
        /** Left alone by the randomiser; follows every lock change. */
        bool randomLocked = false;

        /** Shown while the box is visible and locked. */
        LockIcon lockIcon;

        /** Stepping never selects the last item. */
        bool skipLastItem = false;
        /** The item index the last step chose. */
        int pendingIndex = -1;

        /** The picture of item n at index n, shown in imageMode. */
        juce::Array<juce::Image> itemImages;
        /** The selected item's picture fills the box instead of its text. */
        bool imageMode = false;

        /** Left clicks step instead of opening the list; arrows show on hover. */
        bool arrowsEnabled = false;
        /** With arrows, only the outer fifths step; the middle opens the list. */
        bool arrowZonesAtEdges = false;

    private:
        void selectPending();
        void showSelectedImage();
        void fadeArrowsIn();

        juce::PopupMenu contextMenu;
        juce::ImageComponent imageDisplay;
        std::unique_ptr<juce::Component> previousArrow, nextArrow;
        juce::ComponentAnimator animator;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelBox)
    };
}
