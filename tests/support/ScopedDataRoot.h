#pragma once

#include <juce_core/juce_core.h>

namespace testing_support
{
    /** Sets an environment variable while it lives, then puts back what was there. */
    class ScopedEnvironmentVariable
    {
    public:
        ScopedEnvironmentVariable (juce::String name, const juce::String& value);
        ~ScopedEnvironmentVariable();

    private:
        const juce::String name;
        const bool hadPrevious;
        const juce::String previous;

        JUCE_DECLARE_NON_COPYABLE (ScopedEnvironmentVariable)
    };

    /** Points the plug-in's data root (XDG_DATA_HOME) at a fresh temporary folder
        while it lives, then puts the previous root back and deletes the folder. */
    class ScopedDataRoot
    {
    public:
        ScopedDataRoot();
        ~ScopedDataRoot();

        const juce::File folder;

    private:
        const ScopedEnvironmentVariable variable;

        JUCE_DECLARE_NON_COPYABLE (ScopedDataRoot)
    };

    /** Writes "VL-pn1" = "0" into the current data root's global settings, so that
        no processor made there can reach the network. */
    void switchNotificationsOff();

    /** Writes one setting into the current data root's global settings file. */
    void storeGlobalBool (const char* key, bool value);

    /** One setting as the current data root's global settings file holds it,
        or the default when it holds none. */
    bool storedGlobalBool (const char* key, bool defaultValue);
}
