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

    // The plug-in keeps its data under XDG_DATA_HOME (when it is an absolute
    // path); the tests must never let it reach the user's real folder.
    const auto dataHome = juce::String::fromUTF8 (std::getenv ("XDG_DATA_HOME"));

    if (! juce::File::isAbsolutePath (dataHome))
    {
        std::cerr << "Driftwell2HostTests: set XDG_DATA_HOME to an absolute temporary folder\n";
        return 2;
    }

    // Nor reach the network: notifications are on unless the maker's global
    // settings say otherwise, so they are switched off there before any test
    // makes an instance. The plug-in's code is not linked here; this is the
    // small document it reads.
    const auto globalSettings = juce::File (dataHome).getChildFile ("Velmora/Settings/Velmora.vls");
    juce::XmlElement settings ("VELMORA_GLOBAL_SETTINGS");
    settings.setAttribute ("VL-pn1", "0");

    if (globalSettings.getParentDirectory().createDirectory().failed() || ! settings.writeTo (globalSettings))
    {
        std::cerr << "Driftwell2HostTests: cannot write " << globalSettings.getFullPathName() << "\n";
        return 2;
    }

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    host_test::setPaths (cwd.getChildFile (juce::String::fromUTF8 (argv[1])),
                         cwd.getChildFile (juce::String::fromUTF8 (argv[2])));
    return RUN_ALL_TESTS();
}
