#pragma once

#include "ActionMessages.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** The parameter lock of a parameter-bound control, public under the names
        its owner reads and writes. The lock state lives only in the control. */
    struct LockFlags
    {
        /** The control offers the lock items in its menu. */
        bool lockEnabled = false;
        /** Left alone by preset loading. */
        bool locked = false;
    };

    /** The random lock of the knob and the value box. */
    struct RandomLockFlags
    {
        /** Lock changes are also copied into randomLocked. */
        bool randomLockEnabled = false;
        /** Left alone by the randomiser. */
        bool randomLocked = false;
    };

    /** The padlock pictures that the product hands to the library through its
        look-and-feel (OrrelLookAndFeel::Product), since the library holds
        no artwork of its own. */
    struct LockArtwork
    {
        /** The closed padlock of the lock icon. */
        juce::Image padlock;
        /** Closed and open padlock glyphs for the lock items, as SVG text drawn
            in black; the black becomes the control's text colour. */
        juce::String closedGlyphSvg, openGlyphSvg;

        /** The artwork of the control's look-and-feel; empty when it is not the
            library's. */
        static const LockArtwork& of (const juce::Component& control);
    };

    /** The 13 x 13 padlock shown while a control is locked. It takes no clicks
        and starts hidden; the control places it and gives it its picture. */
    class LockIcon : public juce::ImageComponent
    {
    public:
        /** How far in from the control's top-left corner the icon sits. */
        static constexpr int inset = 2;

        LockIcon();

        /** Gives it its 13 x 13 place at the top-left corner of a control, plus
            the inset; the corner is given in the icon's parent's coordinates. */
        void placeAtCornerOf (juce::Point<int> controlTopLeft);

        /** Visible exactly while the control is visible and locked. */
        void showWhileVisibleAndLocked (const juce::Component& control, bool locked);

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LockIcon)
    };

    /** The four entries of a lock section, by the offset of their menu id from
        the section's first id. */
    enum class LockChoice
    {
        none = -1,
        lock,
        unlock,
        lockAll,
        unlockAll
    };

    /** First menu ids of a lock section: the knob and the button number their
        entries 1 to 4, the value box and the choice box 5 to 8. */
    namespace LockMenuIds
    {
        inline constexpr int knobAndButton = 1;
        inline constexpr int valueBoxAndChoiceBox = 5;
    }

    /** Adds a lock section to a menu: "Unlock" with the closed padlock while
        locked, else "Lock" with the open one; a separator; "Lock All"; "Unlock
        All". The glyphs are made afresh from the control's artwork, in the
        colour the control finds for label text. */
    void addLockSection (juce::PopupMenu& menu, const juce::Component& control, bool locked, int firstId);

    /** Adds the sub-menu "Parameter Lock" holding a lock section. */
    void addLockSubMenu (juce::PopupMenu& menu, const juce::Component& control, bool locked, int firstId);

    /** The entry a menu id names in a section that starts at firstId. */
    LockChoice lockChoiceFor (int menuId, int firstId);

    /** The action message that reports a choice; null for none. */
    const char* lockMessageFor (LockChoice choice);

    /** Answers a lock-section choice: "Lock" and "Unlock" go through the
        control's own setLocked, then the control sends the choice's message.
        Returns false, doing nothing, for an id outside the section. */
    template <typename Control>
    bool applyLockChoice (Control& control, int menuId, int firstId)
    {
        const auto choice = lockChoiceFor (menuId, firstId);

        if (choice == LockChoice::none)
            return false;

        if (choice == LockChoice::lock || choice == LockChoice::unlock)
            control.setLocked (choice == LockChoice::lock);

        control.sendActionMessage (lockMessageFor (choice));
        return true;
    }
}
