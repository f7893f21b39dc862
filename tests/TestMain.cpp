#include "OnScreenSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    // Everything a test writes to disk lands in a temporary data root, and no
    // test may reach the network.
    const auto root = juce::File::createTempFile ("driftwell2-tests");
    root.createDirectory();
    setenv ("XDG_DATA_HOME", root.getFullPathName().toRawUTF8(), 1);

    // Before the framework first opens the display, which it may do in any test.
    testing_support::prepareDisplayForWindows();

    int result = 0;
    {
        const juce::ScopedJuceInitialiser_GUI juce;
        ::testing::InitGoogleTest (&argc, argv);
        result = RUN_ALL_TESTS();
    }

    root.deleteRecursively();
    return result;
}
