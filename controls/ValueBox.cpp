#include "ValueBox.h"

#include "ContextMenu.h"
#include "ModifierReader.h"

namespace orrel
{
    namespace
    {
        constexpr float labelFontHeight = 16.0f;
    }

    ValueBox::ValueBox()
    {
        lockEnabled = true;

        hiddenSlider.setRange (0.0, 1.0, 0.001);
        hiddenSlider.setValue (0.0, juce::dontSendNotification);

        addAndMakeVisible (valueLabel);
        valueLabel.setInterceptsMouseClicks (false, false);
        valueLabel.setJustificationType (juce::Justification::centred);
        valueLabel.setFont (juce::Font (labelFontHeight, juce::Font::plain));

        addChildComponent (lockIcon);
        lockIcon.placeAtCornerOf ({});

        setMouseCursor (juce::MouseCursor::PointingHandCursor);
        followLookAndFeel();
    }

    ValueBox::~ValueBox()
    {
        valueMenu.setLookAndFeel (nullptr);
        lockMenu.setLookAndFeel (nullptr);
    }

    //==============================================================================
    void ValueBox::addItem (const juce::String& text, float value)
    {
        if (text.equalsIgnoreCase (separatorText))
        {
            separatorPositions.add (items.size());
            return;
        }

        items.add (text);
        itemValues.add (value);
    }

    void ValueBox::setSelectedIndex (int index, bool notify, bool force)
    {
        if (! force && (index == selectedIndex || isTimerRunning()))
            return;

        const auto count = items.size();

        if (count == 0)
        {
            valueLabel.setText ("x", juce::dontSendNotification);
        }
        else
        {
            selectedIndex = juce::jlimit (0, count - 1, index);

            // The first item sits at 1, the last at 0.
            const auto position = count == 1 ? 1.0f : 1.0f - (float) selectedIndex / (float) (count - 1);
            hiddenSlider.setValue (position, juce::dontSendNotification);

            valueLabel.setText (items[selectedIndex], juce::dontSendNotification);
        }

        rebuildValueMenu();

        if (notify)
            sendChangeMessage();
    }

    void ValueBox::setLocked (bool shouldBeLocked)
    {
        if (lockEnabled)
        {
            locked = shouldBeLocked;
            lockIcon.setVisible (shouldBeLocked);
        }

        if (randomLockEnabled)
            randomLocked = shouldBeLocked;
    }

    juce::PopupMenu& ValueBox::rebuildLockMenu()
    {
        lockMenu.clear();

        if (lockEnabled)
        {
            addLockSubMenu (lockMenu, *this, locked, LockMenuIds::valueBoxAndChoiceBox);
        }

        return lockMenu;
    }

    void ValueBox::handleValueMenuResult (int result)
    {
        startTimer (holdMilliseconds);

        if (result != 0)
            setSelectedIndex (result - 1, true, true);
    }

    void ValueBox::handleLockMenuResult (int menuId)
    {
        applyLockChoice (*this, menuId, LockMenuIds::valueBoxAndChoiceBox);
    }

    //==============================================================================
    void ValueBox::mouseDown (const juce::MouseEvent&)
    {
        // Left-handed users keep the right button for this menu too.
        const auto modifiers = ModifierReader::read();

        if (modifiers.isRightButtonDown() || modifiers.isCtrlDown())
        {
            if (lockEnabled || randomLockEnabled)
            {
                rebuildLockMenu();
                ContextMenu::show<ValueBox, &ValueBox::handleLockMenuResult> (lockMenu, *this, ContextMenu::optionsFor (*this));
            }

            return;
        }

        ContextMenu::show<ValueBox, &ValueBox::handleValueMenuResult> (valueMenu,
                                                                       *this,
                                                                       ContextMenu::optionsFor (*this)
                                                                           .withMinimumWidth (getWidth())
                                                                           .withMaximumNumColumns (1)
                                                                           .withStandardItemHeight (ContextMenu::itemHeight));
    }

    void ValueBox::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
    {
        const auto before = hiddenSlider.getValue();
        hiddenSlider.mouseWheelMove (e, wheel);
        const auto after = hiddenSlider.getValue();

        // Item positions lie on the slider's 0.001 grid, so deriving an index
        // from a position that did not move could truncate to the item above.
        if (after == before)
            return;

        const auto index = (int) ((double) (items.size() - 1) * (1.0 - after));
        setSelectedIndex (index, true, false);
    }

    void ValueBox::resized()
    {
        valueLabel.setBounds (getLocalBounds());
    }

    void ValueBox::lookAndFeelChanged()
    {
        followLookAndFeel();
    }

    void ValueBox::parentHierarchyChanged()
    {
        // A box without a look-and-feel of its own takes its parent's.
        followLookAndFeel();
    }

    void ValueBox::timerCallback()
    {
        stopTimer();
    }

    //==============================================================================
    void ValueBox::followLookAndFeel()
    {
        valueMenu.setLookAndFeel (&getLookAndFeel());
        lockMenu.setLookAndFeel (&getLookAndFeel());
        lockIcon.setImage (LockArtwork::of (*this).padlock);
    }

    void ValueBox::rebuildValueMenu()
    {
        valueMenu.clear();
        auto separator = separatorPositions.begin();

        for (int j = 0; j < items.size(); ++j)
        {
            // Separators recorded after the last item are left out.
            for (; separator != separatorPositions.end() && *separator == j; ++separator)
                valueMenu.addSeparator();

            valueMenu.addItem (j + 1, items[j], true, j == selectedIndex);
        }
    }
}
