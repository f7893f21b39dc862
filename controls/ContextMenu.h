#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** How the library's controls show their right-click menus: without
        blocking, at the mouse, with the answer bound to the control's life. */
    namespace ContextMenu
    {
        /** The item height of the menus that ask for one. */
        inline constexpr int itemHeight = 24;

        /** The control as the menu's target, shown at the mouse position. */
        inline juce::PopupMenu::Options optionsFor (juce::Component& control)
        {
            // The mouse position must come after the target, which overwrites
            // the target area.
            return juce::PopupMenu::Options().withTargetComponent (control).withMousePosition();
        }

        /** Hands a menu's result, 0 for a dismissed menu, to the control's
            handler; a result that arrives after the control was deleted, when
            the framework hands a null control, is dropped. */
        template <typename Control, void (Control::*handler) (int)>
        void deliverResult (int result, Control* control)
        {
            if (control != nullptr)
                (control->*handler) (result);
        }

        /** Shows the menu in the look-and-feel it was given; its result goes
            to handler on the message thread. */
        template <typename Control, void (Control::*handler) (int)>
        void showInItsOwnLook (juce::PopupMenu& menu, Control& control, const juce::PopupMenu::Options& options)
        {
            menu.showMenuAsync (options, juce::ModalCallbackFunction::forComponent (deliverResult<Control, handler>, &control));
        }

        /** Shows the menu, drawn by the control's look-and-feel; its result goes
            to handler on the message thread. */
        template <typename Control, void (Control::*handler) (int)>
        void show (juce::PopupMenu& menu, Control& control, const juce::PopupMenu::Options& options)
        {
            // A control that joined its window after the window's look-and-feel
            // was set has heard of no change since: its menu would otherwise keep
            // the look-and-feel the control had when it was set up.
            menu.setLookAndFeel (&control.getLookAndFeel());
            showInItsOwnLook<Control, handler> (menu, control, options);
        }
    }
}
