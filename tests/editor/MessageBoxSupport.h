#pragma once

#include <TestSupport.h>

#include <juce_gui_basics/juce_gui_basics.h>

/** Finding, reading and answering the message box that is open on screen. */
namespace testing_support
{
    /** The message box in front, or null when none is open. */
    inline juce::AlertWindow* findMessageBox()
    {
        return dynamic_cast<juce::AlertWindow*> (juce::ModalComponentManager::getInstance()->getModalComponent (0));
    }

    /** The message a box shows (its accessible description is its title, ". "
        and the message). */
    inline juce::String messageOf (const juce::AlertWindow& box)
    {
        return box.getDescription().fromFirstOccurrenceOf (box.getName() + ". ", false, false);
    }

    /** Clicks one of the box's buttons and lets its answer arrive. */
    inline void answer (juce::AlertWindow& box, const juce::String& buttonText)
    {
        box.triggerButtonClick (buttonText);
        pumpMessages (50);
    }
}
