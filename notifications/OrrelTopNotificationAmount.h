#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orrel
{
    /** The unread badge on the notifications button: a red rounded box with the
        number in it, nothing at all for 0 or less. Clicks pass through it to the
        button underneath.
    */
    class OrrelTopNotificationAmount : public juce::Component
    {
    public:
        OrrelTopNotificationAmount();
        ~OrrelTopNotificationAmount() override;

        /** Takes the size 11 x 16 where the badge stands and shows n. */
        void setAmount (int n);
        int getAmount() const noexcept { return amount; }

        void paint (juce::Graphics&) override;

    private:
        int cornerSize = 1;
        int amount = 0;
        juce::Colour fillColour { 0xffe74f47 };
        juce::Colour textColour { 0xfff2f2f2 };

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrrelTopNotificationAmount)
    };
}
