#include "ParameterLock.h"

#include "OrrelLookAndFeel.h"
#include "RecolouredDrawable.h"

namespace orrel
{
    const LockArtwork& LockArtwork::of (const juce::Component& control)
    {
        static const LockArtwork none;

        if (auto* lookAndFeel = dynamic_cast<const OrrelLookAndFeel*> (&control.getLookAndFeel()))
            return lookAndFeel->getLockArtwork();

        return none;
    }

    LockIcon::LockIcon()
    {
        setImagePlacement (juce::RectanglePlacement::centred);
        setInterceptsMouseClicks (false, false);
        setVisible (false);
    }

    void LockIcon::placeAtCornerOf (juce::Point<int> controlTopLeft)
    {
        constexpr int size = 13;
        setBounds (controlTopLeft.x + inset, controlTopLeft.y + inset, size, size);
    }

    void LockIcon::showWhileVisibleAndLocked (const juce::Component& control, bool locked)
    {
        setVisible (control.isVisible() && locked);
    }

    void addLockSection (juce::PopupMenu& menu, const juce::Component& control, bool locked, int firstId)
    {
        const auto& artwork = LockArtwork::of (control);
        const auto colour = control.findColour (juce::Label::textColourId);

        if (locked)
            menu.addItem (firstId + (int) LockChoice::unlock, juce::translate ("Unlock"), true, false, makeRecolouredDrawable (artwork.closedGlyphSvg, colour));
        else
            menu.addItem (firstId + (int) LockChoice::lock, juce::translate ("Lock"), true, false, makeRecolouredDrawable (artwork.openGlyphSvg, colour));

        menu.addSeparator();
        menu.addItem (firstId + (int) LockChoice::lockAll, juce::translate ("Lock All"));
        menu.addItem (firstId + (int) LockChoice::unlockAll, juce::translate ("Unlock All"));
    }

    void addLockSubMenu (juce::PopupMenu& menu, const juce::Component& control, bool locked, int firstId)
    {
        juce::PopupMenu section;
        addLockSection (section, control, locked, firstId);
        menu.addSubMenu (juce::translate ("Parameter Lock"), section);
    }

    LockChoice lockChoiceFor (int menuId, int firstId)
    {
        const auto offset = menuId - firstId;

        if (offset < (int) LockChoice::lock || offset > (int) LockChoice::unlockAll)
            return LockChoice::none;

        return (LockChoice) offset;
    }

    const char* lockMessageFor (LockChoice choice)
    {
        switch (choice)
        {
            case LockChoice::lock:
            case LockChoice::unlock:
                return ActionMessages::lockParameterUpdate;
            case LockChoice::lockAll:
                return ActionMessages::lockParameterAll;
            case LockChoice::unlockAll:
                return ActionMessages::unlockParameterAll;
            case LockChoice::none:
                break;
        }

        return nullptr;
    }
}
