#include "ScopedDataRoot.h"
#include "TestSupport.h"

#include <controls/ExternalOpener.h>
#include <tools/xdisplay/XDisplay.h>

#include <gtest/gtest.h>

namespace
{
    // Fails a test that would start a browser or a file manager without having
    // put an opener of its own in place.
    struct RefusingOpener : orrel::ExternalOpener
    {
        void openLink (const juce::URL& link) override { ADD_FAILURE() << "a test opened " << link.toString (true); }
        void showFolder (const juce::File& folder) override { ADD_FAILURE() << "a test showed " << folder.getFullPathName(); }
    };
}

int main (int argc, char** argv)
{
    // Everything a test writes to disk lands in a temporary data root, and no
    // test may reach the network.
    const testing_support::ScopedDataRoot dataRoot;
    testing_support::switchNotificationsOff();

    RefusingOpener refusingOpener;
    const orrel::ScopedExternalOpener noBrowser (refusingOpener);

    // Before the framework first opens the display, which it may do in any test.
    xdisplay::prepareForWindows();

    const juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
