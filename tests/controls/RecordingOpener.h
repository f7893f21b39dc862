#pragma once

#include <controls/ExternalOpener.h>

namespace testing_support
{
    /** Takes the system opener's place while it lives and records what it was
        asked to open, so that no test starts a browser or a file manager. */
    struct RecordingOpener : orrel::ExternalOpener
    {
        void openLink (const juce::URL& link) override { links.add (link.toString (true)); }
        void showFolder (const juce::File& folder) override { folders.add (folder); }

        juce::StringArray links;
        juce::Array<juce::File> folders;

    private:
        const orrel::ScopedExternalOpener installed { *this };
    };
}
