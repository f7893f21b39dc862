#pragma once

#include <controls/ControlTestSupport.h>
#include <controls/OrrelBox.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

class DriftwellAudioProcessor;
class DriftwellPluginWindow;

/** What may be under way in the plug-in window when the host closes the
    editor: a drag, a bubble, a menu, a fade, a question. Each scenario sets its
    one thing going through the window's components, with synthesised mouse
    events and keys or the window's own actions, and tells whether it is still
    going; the stress program closes the editor at that moment.
*/
namespace closing
{
    /** The open editor as a scenario sees it, and what the scenario leaves to
        be done around the close. */
    struct Opening
    {
        Opening (DriftwellAudioProcessor& processor, DriftwellPluginWindow& window, int repetition);

        DriftwellAudioProcessor& processor;
        DriftwellPluginWindow& window;

        /** How many times this scenario came before, which varies the control
            it picks and the order of the close. */
        const int repetition;

        /** The synthesised pointer, held (a button may still be down) until
            after the close. */
        std::optional<testing_support::SyntheticMouse> mouse;

        /** A control of the library that the window has no place of its own
            for, put in it as an owner would; deleted just before the editor
            (as a member of its window), or every other time just after it. */
        std::unique_ptr<orrel::OrrelBox> choiceBox;
        bool choiceBoxOutlivesTheWindow = false;

        /** Run once the editor is gone and the messages after it have been
            let through; an empty text, or what went wrong. */
        std::function<juce::String()> afterClose;
    };

    /** True while the scenario's thing is still going. */
    using UnderWay = std::function<bool()>;

    struct Scenario
    {
        const char* name;

        /** Sets it going in the open window and returns its test. */
        UnderWay (*start) (Opening&);
    };

    /** Every scenario, in the order the openings take them. */
    const std::vector<Scenario>& scenarios();

    /** Presets in the data root, so that the drop-down has a sub-menu to open
        and the delete question a file to ask about. */
    void writePresets (DriftwellAudioProcessor&);
}
