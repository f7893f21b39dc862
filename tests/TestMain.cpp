#include "ScopedDataRoot.h"
#include "TestSupport.h"

#include <tools/xdisplay/XDisplay.h>

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    // Everything a test writes to disk lands in a temporary data root, and no
    // test may reach the network.
    const testing_support::ScopedDataRoot dataRoot;
    testing_support::switchNotificationsOff();

    // Before the framework first opens the display, which it may do in any test.
    xdisplay::prepareForWindows();

    const juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
