/*
 * Turns command-line arguments into a HostOptions and holds the help text. The plug-in and the
 * command come first, then a state file for the two state commands, then pairs of option and
 * value. Each pair is checked against the options its command allows before its value is parsed
 * and stored. Rules that concern several options together are checked at the end, once all pairs
 * are known. The first problem stops the parsing with a message, and the options may then be
 * partly filled.
 */
#include "HostOptions.h"

#include <cmath>
#include <cstdlib>

namespace
{
    using Command = HostOptions::Command;

    constexpr int maxBlockSize = 65536;
    constexpr double minSampleRate = 1000.0;
    constexpr double maxSampleRate = 768000.0;
    constexpr double maxSeconds = 3600.0;
    constexpr int maxEditorSide = 8192;
    constexpr int maxCycles = 100000;

    // A relative path is taken from the current directory; an absolute path is kept as it is.
    juce::File toFile (const juce::String& path)
    {
        return juce::File::getCurrentWorkingDirectory().getChildFile (path);
    }

    /** The whole text read as a finite number, or nothing. */
    std::optional<double> toNumber (const juce::String& text)
    {
        // A named copy is needed because the end pointer set below points into its characters.
        const auto digits = text.trim().toStdString();

        // strtod would stop at once on an empty text and return 0, which would pass the check
        // below as a valid number.
        if (digits.empty())
            return {};

        char* end = nullptr;
        const double number = std::strtod (digits.c_str(), &end);

        // The end pointer must have reached the terminator: "48k" stops at the k and is refused.
        // strtod also accepts "nan" and "inf", and turns "1e999" into infinity, so finiteness is
        // checked separately.
        if (*end != '\0' || ! std::isfinite (number))
            return {};

        return number;
    }

    // Names must match exactly, including case. No value means an unknown command, which
    // parseHostOptions reports.
    std::optional<Command> toCommand (const juce::String& name)
    {
        if (name == "list")
            return Command::list;

        if (name == "render")
            return Command::render;

        if (name == "save-state")
            return Command::saveState;

        if (name == "restore-state")
            return Command::restoreState;

        if (name == "editor")
            return Command::editor;

        return {};
    }

    juce::Result parseSetting (const juce::String& text, std::vector<ParameterSetting>& settings)
    {
        // Splitting at the last equals sign lets a parameter's name contain one: "A=B=0.5" sets
        // "A=B" to 0.5. Without any sign the index is -1, which jmax turns into an empty name, and
        // the check below refuses the text.
        const int equals = text.lastIndexOfChar ('=');
        const auto name = text.substring (0, juce::jmax (0, equals)).trim();
        const auto value = toNumber (text.substring (equals + 1));

        if (equals < 0 || name.isEmpty())
            return juce::Result::fail ("--set takes \"<name>=<value>\", not \"" + text + "\"");

        // An absent value has to be ruled out first, since the comparisons after it read the
        // number.
        if (! value || *value < 0.0 || *value > 1.0)
            return juce::Result::fail ("the value of \"" + name + "\" must be a number from 0 to 1, not \"" + text.substring (equals + 1) + "\"");

        // Repeated settings are all kept in the order given, so when they are applied in turn the
        // last one for a name decides.
        settings.push_back ({ name, (float) *value });
        return juce::Result::ok();
    }

    juce::Result parseSize (const juce::String& text, std::optional<Size>& size)
    {
        // At most five digits are let through, so the conversion to an int cannot overflow before
        // the range is checked. Signs, spaces and decimal points fail the digit test.
        const auto isSide = [] (const juce::String& side) {
            return side.isNotEmpty() && side.containsOnly ("0123456789") && side.length() <= 5
                   && side.getIntValue() >= 1 && side.getIntValue() <= maxEditorSide;
        };

        // Without an "x" the width is the whole text and the height is empty, so "800" is refused.
        // In "800x600x2" the height is "600x2", which fails the digit test.
        const auto width = text.upToFirstOccurrenceOf ("x", false, false);
        const auto height = text.fromFirstOccurrenceOf ("x", false, false);

        if (! isSide (width) || ! isSide (height))
            return juce::Result::fail ("--size takes \"<width>x<height>\" in whole pixels from 1 to " + juce::String (maxEditorSide) + ", not \"" + text + "\"");

        size = Size { width.getIntValue(), height.getIntValue() };
        return juce::Result::ok();
    }

    /** A number option within its range; the name goes into the message. */
    juce::Result parseNumber (const juce::String& option, const juce::String& text, double low, double high, bool wholeNumber, double& destination)
    {
        const auto value = toNumber (text);

        // Both limits are allowed values. The floor test refuses 512.5 where a whole number is
        // needed but accepts 512.0. The destination is written on success alone.
        if (! value || *value < low || *value > high || (wholeNumber && *value != std::floor (*value)))
            return juce::Result::fail (option + " takes " + (wholeNumber ? "a whole number" : "a number")
                                       + " from " + juce::String (low) + " to " + juce::String (high) + ", not \"" + text + "\"");

        destination = *value;
        return juce::Result::ok();
    }

    // Keeps an option from being accepted by a command that would ignore it. For list and
    // restore-state the last line is false whatever the option, so they take none.
    bool isAllowed (Command command, const juce::String& option)
    {
        if (command == Command::render)
            return juce::StringArray { "--in", "--out", "--set", "--block", "--rate", "--channels", "--seconds" }.contains (option);

        if (command == Command::editor)
            return juce::StringArray { "--size", "--seconds", "--cycles", "--screenshot", "--automation" }.contains (option);

        return command == Command::saveState && option == "--set";
    }

    // Relies on isAllowed having passed the option: the final branch treats whatever is left as
    // --seconds, so a new option needs both its own branch here and an entry there.
    juce::Result parseOption (Command command, const juce::String& option, const juce::String& value, HostOptions& options)
    {
        if (option == "--set")
            return parseSetting (value, options.settings);

        if (option == "--in")
        {
            options.input = toFile (value);
            return juce::Result::ok();
        }

        if (option == "--out")
        {
            options.output = toFile (value);
            return juce::Result::ok();
        }

        if (option == "--screenshot")
        {
            options.screenshot = toFile (value);
            return juce::Result::ok();
        }

        if (option == "--size")
            return parseSize (value, options.editorSize);

        if (option == "--automation")
        {
            if (value != "on" && value != "off")
                return juce::Result::fail ("--automation takes on or off, not \"" + value + "\"");

            options.automation = value == "on";
            return juce::Result::ok();
        }

        // Stays 0 when parseNumber refuses the text, and that 0 is still stored below; the failed
        // result makes parseHostOptions stop at once.
        double number = 0.0;
        juce::Result result = juce::Result::ok();

        if (option == "--block")
        {
            result = parseNumber (option, value, 1.0, maxBlockSize, true, number);
            // The cast loses nothing, as an accepted value is whole and at most 65536.
            options.blockSize = (int) number;
        }
        else if (option == "--rate")
        {
            result = parseNumber (option, value, minSampleRate, maxSampleRate, true, number);
            options.sampleRate = number;
        }
        else if (option == "--channels")
        {
            result = parseNumber (option, value, 1.0, 2.0, true, number);
            options.numChannels = (int) number;
        }
        else if (option == "--cycles")
        {
            result = parseNumber (option, value, 1.0, maxCycles, true, number);
            options.cycles = (int) number;
        }
        else
        {
            // --seconds: the generated signal's length, or how long the editor stays open.
            result = parseNumber (option, value, 0.0, maxSeconds, false, number);
            (command == Command::editor ? options.editorSeconds : options.seconds) = number;
        }

        return result;
    }
}

juce::String getUsage()
{
    // The defaults named in this text repeat the initial values in HostOptions and must be changed
    // together with them.
    return "Usage: Driftwell2Host <plug-in> <command> [options]\n"
           "\n"
           "<plug-in> is a VST3 bundle (.vst3) or a VST2 library (.so).\n"
           "\n"
           "Commands:\n"
           "  list\n"
           "      Prints the parameters of a new instance, one per line, tab-separated:\n"
           "      index, name, default value (normalised 0..1) and its text.\n"
           "  render --out <file> [options]\n"
           "      Processes audio through the plug-in into a stereo 32-bit float WAV file.\n"
           "      --in <file>             the WAV or AIFF file to process (mono or stereo);\n"
           "                              without it white noise is processed, with\n"
           "        --seconds <s>         its length (default 10),\n"
           "        --rate <Hz>           its sample rate (default 48000),\n"
           "        --channels <1|2>      its channels, the plug-in's inputs (default 2)\n"
           "      --block <samples>       the host's block size (default 512)\n"
           "      --set \"<name>=<value>\"  sets a parameter to a normalised value 0..1\n"
           "                              before processing (repeatable)\n"
           "  save-state <file> [--set \"<name>=<value>\" ...]\n"
           "      Sets the parameters, writes the plug-in's state to <file> and prints\n"
           "      the parameters with their values as list does.\n"
           "  restore-state <file>\n"
           "      Restores <file> into a new instance and prints its parameters as list does.\n"
           "  editor [options]\n"
           "      Opens the plug-in's editor in a window on the X display while audio is\n"
           "      processed and every parameter changes from another thread.\n"
           "      --automation <on|off>   off leaves the parameters alone (default on)\n"
           "      --size <w>x<h>          the size to give the editor once it is open\n"
           "      --seconds <s>           how long it stays open each time (default 2)\n"
           "      --cycles <n>            opens and closes it n times (default 1)\n"
           "      --screenshot <file>     writes a PNG of the window as the X server shows\n"
           "                              it, just before the editor closes the last time\n";
}

juce::Result parseHostOptions (const juce::StringArray& arguments, HostOptions& options)
{
    if (arguments.size() < 2)
        return juce::Result::fail ("a plug-in and a command are needed");

    options.plugin = toFile (arguments[0]);
    const auto command = toCommand (arguments[1]);

    if (! command)
        return juce::Result::fail ("unknown command \"" + arguments[1] + "\"");

    options.command = *command;
    int next = 2;

    if (*command == Command::saveState || *command == Command::restoreState)
    {
        // An argument that begins with "--" is taken for an option, so "save-state --set ..."
        // reports the missing file instead of writing to a file called "--set".
        if (arguments.size() <= next || arguments[next].startsWith ("--"))
            return juce::Result::fail (arguments[1] + " needs a state file");

        // Moves on past the file, so the options of the state commands start at index 3 instead of
        // 2.
        options.stateFile = toFile (arguments[next++]);
    }

    juce::StringArray given;

    // Options come in pairs: in "render --out a.wav --block 256", counted from the plug-in at 0,
    // they would start at index 2 and 4 with the command at 1. A repeated option overwrites the
    // earlier value, except --set, which adds to the list.
    for (; next < arguments.size(); next += 2)
    {
        const auto& option = arguments[next];

        // Checked before the value, so an unknown option at the end is reported as unknown and not
        // as lacking a value.
        if (! isAllowed (*command, option))
            return juce::Result::fail ("\"" + option + "\" is not an option of " + arguments[1]);

        if (next + 1 >= arguments.size())
            return juce::Result::fail (option + " needs a value");

        if (const auto result = parseOption (*command, option, arguments[next + 1], options); result.failed())
            return result;

        // Remembers which options were really typed, since a default in the options looks the same
        // as a value given by the user.
        given.add (option);
    }

    if (*command != Command::render)
        return juce::Result::ok();

    if (! given.contains ("--out"))
        return juce::Result::fail ("render needs --out <file>");

    // An input file has its own rate, channels and length.
    if (options.input && (given.contains ("--rate") || given.contains ("--channels") || given.contains ("--seconds")))
        return juce::Result::fail ("--rate, --channels and --seconds describe the generated signal; they do not go with --in");

    return juce::Result::ok();
}
