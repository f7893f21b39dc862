#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    if (argc != 3)
    {
        std::cerr << "Usage: Driftwell2HostTests <host program> <plug-in binary> [GoogleTest options]\n";
        return 2;
    }

    // The plug-in keeps its data under XDG_DATA_HOME; the tests must never let it
    // reach the user's real folder.
    const auto* dataHome = std::getenv ("XDG_DATA_HOME");

    if (dataHome == nullptr || *dataHome == '\0')
    {
        std::cerr << "Driftwell2HostTests: set XDG_DATA_HOME to a temporary folder\n";
        return 2;
    }

    juce::File (juce::String::fromUTF8 (dataHome)).createDirectory();

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    host_test::setPaths (cwd.getChildFile (juce::String::fromUTF8 (argv[1])),
                         cwd.getChildFile (juce::String::fromUTF8 (argv[2])));
    return RUN_ALL_TESTS();
}
