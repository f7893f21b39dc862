/*
 * Redirects environment variables and the data root for a scope, and reads or writes single global
 * settings through a short-lived ProductIdentity.
 */
#include "ScopedDataRoot.h"

#include <core/settings/ProductIdentity.h>

#include <cstdlib>

namespace testing_support
{
    // The old value is read in the initialisers, before the body overwrites it. hadPrevious tells
    // an unset variable from one set to an empty string.
    ScopedEnvironmentVariable::ScopedEnvironmentVariable (juce::String variableName, const juce::String& value)
        : name (std::move (variableName))
        , hadPrevious (std::getenv (name.toRawUTF8()) != nullptr)
        , previous (juce::SystemStats::getEnvironmentVariable (name, {}))
    {
        setenv (name.toRawUTF8(), value.toRawUTF8(), 1);
    }

    ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
    {
        if (hadPrevious)
            setenv (name.toRawUTF8(), previous.toRawUTF8(), 1);
        else
            unsetenv (name.toRawUTF8());
    }

    // createTempFile only picks an unused name, so the body has to make the directory. folder must
    // stay declared before variable, whose initialiser uses its path.
    ScopedDataRoot::ScopedDataRoot()
        : folder (juce::File::createTempFile ("driftwell2-data"))
        , variable ("XDG_DATA_HOME", folder.getFullPathName())
    {
        folder.createDirectory();
    }

    ScopedDataRoot::~ScopedDataRoot()
    {
        folder.deleteRecursively();
    }

    void switchNotificationsOff()
    {
        storeGlobalBool ("VL-pn1", false);
    }

    void storeGlobalBool (const char* key, bool value)
    {
        ProductIdentity settings;
        settings.setGlobalBool (key, value);
        settings.saveGlobalSettings();
    }

    bool storedGlobalBool (const char* key, bool defaultValue)
    {
        ProductIdentity settings;
        settings.loadGlobalSettings();
        return settings.getGlobalBool (key, defaultValue);
    }
}
