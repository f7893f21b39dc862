#pragma once

#include "ParameterLock.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** A stepped selector: an ordered list of items, each a text with a value,
        of which one is selected and shown.

        A left click opens a menu of the items, the wheel steps through them,
        and a right click (or Ctrl with any button) opens the parameter-lock
        menu. The box is bound to nothing: its owner fills it, pushes the
        current selection in and, on each change message, reads the selected
        item's value. A hidden slider holds the selection as a number, the
        first item at 1 and the last at 0, and interprets the wheel. Message
        thread only.
    */
    class ValueBox : public juce::Component
        , public juce::Timer
        , public juce::ChangeBroadcaster
        , public juce::ActionBroadcaster
        , public LockFlags
        , public RandomLockFlags
    {
    public:
        /** The item text that adds a separator instead of an item, in any case. */
        static constexpr const char* separatorText = "=SEPARATOR=";

        /** How long after the value menu closes requests that are not forced
            are ignored, so that the owner's refresh does not undo a choice
            before its parameter has it. */
        static constexpr int holdMilliseconds = 50;

        ValueBox();
        ~ValueBox() override;

        /** Appends an item, or a separator before the next item. Leaves the
            selection, the label and the menu as they are. */
        void addItem (const juce::String& text, float value);

        /** Selects an item (clamped into the list) and shows it, then rebuilds
            the value menu and, with notify, sends a change message. Unless
            forced, a request for the selected index, or one made during the
            hold time, does nothing. An empty box shows "x". */
        void setSelectedIndex (int index, bool notify, bool force);

        void setLocked (bool shouldBeLocked);

        /** The selected item, -1 before the first selection. */
        int getSelectedIndex() const noexcept { return selectedIndex; }
        const juce::StringArray& getItems() const noexcept { return items; }
        const juce::Array<float>& getItemValues() const noexcept { return itemValues; }
        /** The selection as the hidden slider holds it. */
        double getSliderValue() const { return hiddenSlider.getValue(); }

        /** Rebuilds the right-click menu for the current state and returns it. */
        juce::PopupMenu& rebuildLockMenu();

        /** Answers the value menu: item ids 1 up, 0 for a dismissed menu. */
        void handleValueMenuResult (int result);

        /** Answers the right-click menu: lock entries 5 to 8. */
        void handleLockMenuResult (int menuId);

        //==============================================================================
        void mouseDown (const juce::MouseEvent&) override;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
        void resized() override;
        void lookAndFeelChanged() override;
        void parentHierarchyChanged() override;

        void timerCallback() override;

        //==============================================================================
        /** Shows the selected item's text; takes no clicks. */
        juce::Label valueLabel;
        /** The item menu as of the last selection update. */
        juce::PopupMenu valueMenu;
        /** Shown at (2, 2) while locked. */
        LockIcon lockIcon;
        /** The right-click menu, holding the "Parameter Lock" sub-menu. */
        juce::PopupMenu lockMenu;

    private:
        /** The menus and the padlock picture come from the box's look-and-feel. */
        void followLookAndFeel();
        void rebuildValueMenu();

        juce::Slider hiddenSlider { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
        juce::StringArray items;
        juce::Array<float> itemValues;
        /** For each separator, the number of items added before it; ascending. */
        juce::Array<int> separatorPositions;
        int selectedIndex = -1;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueBox)
    };
}
