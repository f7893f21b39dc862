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

/** A size given on the command line as "<width>x<height>". */
struct Size
{
    int width = 0;
    int height = 0;
};

/** What the command line asks the host to do. */
struct HostOptions
{
    enum class Command
    {
        list,
        render,
        saveState,
        restoreState,
        editor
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

    /** editor: the size to give the editor after it opened; without one it keeps its own. */
    std::optional<Size> editorSize;

    /** editor: how long the editor stays open each time, and how many times it opens. */
    double editorSeconds = 2.0;
    int cycles = 1;

    /** editor: whether the parameters change from another thread meanwhile. */
    bool automation = true;

    /** editor: the PNG file the picture of the editor's window goes to. */
    std::optional<juce::File> screenshot;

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
