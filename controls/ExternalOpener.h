#pragma once

#include <juce_core/juce_core.h>

namespace orrel
{
    /** Opens web links in the default browser and shows folders in the system's
        file browser. The library and the product's window do both only through
        the one opener that getExternalOpener gives, so that a test can put its
        own in place of the system's and no test starts a browser.

        Used on the message thread only.
    */
    class ExternalOpener
    {
    public:
        virtual ~ExternalOpener() = default;

        virtual void openLink (const juce::URL& link) = 0;
        virtual void showFolder (const juce::File& folder) = 0;
    };

    /** The opener in use: the system's, unless a ScopedExternalOpener replaced it. */
    ExternalOpener& getExternalOpener();

    /** The system's own opener. On Linux it starts xdg-open (see
        getSystemOpenCommand) and collects its exit once it has ended, so that
        it leaves no zombie process; elsewhere it asks the framework. */
    ExternalOpener& getSystemOpener();

    /** Puts another opener in place of the current one while it lives. */
    class ScopedExternalOpener
    {
    public:
        explicit ScopedExternalOpener (ExternalOpener& replacement);
        ~ScopedExternalOpener();

    private:
        ExternalOpener* const previous;

        JUCE_DECLARE_NON_COPYABLE (ScopedExternalOpener)
    };

    /** What the system's opener starts on Linux for a link or a folder: xdg-open
        with the target as its one argument, run directly and never through a
        shell, so no character of the target can change the command. Empty
        (nothing is started) for an empty target or one that xdg-open would take
        as an option. */
    juce::StringArray getSystemOpenCommand (const juce::String& target);
}
