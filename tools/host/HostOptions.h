#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** A parameter value given on the command line as "Name=value". */
struct ParameterSetting
{
    juce::String name;
    float value = 0.0f;
};

/** What the command line asks the host to do. */
struct HostOptions
{
    enum class Command
    {
        list,
        render,
        saveState,
        restoreState
    };

    juce::File plugin;
    Command command = Command::list;

    /** The file that save-state writes and restore-state reads. */
    juce::File stateFile;

    /** render: the audio file to process; without one a test signal is generated. */
    std::optional<juce::File> input;
    juce::File output;

    /** render and save-state: parameters to set, in the order given. */
    std::vector<ParameterSetting> settings;

    int blockSize = 512;

    /** The generated test signal's rate, channels and length; an input file brings its own. */
    double sampleRate = 48000.0;
    int numChannels = 2;
    double seconds = 10.0;
};

/** The command-line help. */
juce::String getUsage();

/** Reads the arguments that follow the program name; fails with a message for the user. */
juce::Result parseHostOptions (const juce::StringArray& arguments, HostOptions& options);
