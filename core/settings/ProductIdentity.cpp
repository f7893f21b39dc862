#include "ProductIdentity.h"

#include <core/Constants.h>
#include <core/state/SafeXml.h>

#include <algorithm>
#include <cmath>

namespace
{
    constexpr const char* globalSettingsName = "/Velmora.vls";
    constexpr const char* globalSettingsTag = "VELMORA_GLOBAL_SETTINGS";

    std::unique_ptr<juce::XmlElement> loadSettingsDocument (const juce::File& file, const juce::String& rootTag)
    {
        if (! file.existsAsFile())
            file.create();

        auto document = SafeXml::parseFile (file);

        if (document == nullptr)
            document = std::make_unique<juce::XmlElement> (rootTag);

        return sortedAttributesCopy (*document);
    }
}

juce::String getDataRoot()
{
    // The public documents folder, shared by all users. On Linux the framework
    // maps that to /opt, which a user cannot write, so the user's data folder
    // takes its place.
#if JUCE_LINUX
    const auto xdgDataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

    if (juce::File::isAbsolutePath (xdgDataHome))
        return xdgDataHome;

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName() + "/.local/share";
#else
    return juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory).getFullPathName();
#endif
}

juce::File resolveDataFolder (juce::File folder)
{
    if (folder.exists() && folder.isSymbolicLink())
        folder = folder.getLinkedTarget();

    if (folder.getFullPathName().isEmpty() || ! folder.exists())
        folder.createDirectory();

    return folder;
}

std::unique_ptr<juce::XmlElement> sortedAttributesCopy (const juce::XmlElement& element)
{
    juce::StringArray names;

    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));

    std::stable_sort (names.begin(), names.end(), [] (const juce::String& a, const juce::String& b)
                      { return a.compareIgnoreCase (b) < 0; });

    auto copy = std::make_unique<juce::XmlElement> (element.getTagName());

    for (const auto& name : names)
        copy->setAttribute (name, element.getStringAttribute (name));

    return copy;
}

ProductIdentity::ProductIdentity()
    : productId (juce::String (driftwell::productName).removeCharacters (" "))
    , makerId (juce::String (driftwell::makerName).removeCharacters (" "))
{
}

juce::File ProductIdentity::getDataFolder() const
{
    return resolveDataFolder (juce::File (getDataRoot() + "/" + makerId));
}

juce::File ProductIdentity::getSettingsFolder() const
{
    return resolveDataFolder (juce::File (getDataFolder().getFullPathName() + "/Settings"));
}

juce::File ProductIdentity::getTempFolder() const
{
    return resolveDataFolder (juce::File (getDataFolder().getFullPathName() + "/Temp"));
}

juce::File ProductIdentity::getNewsFolder() const
{
    return resolveDataFolder (juce::File (getTempFolder().getFullPathName() + "/News"));
}

juce::File ProductIdentity::getPresetsFolder() const
{
    return resolveDataFolder (juce::File (getDataFolder().getFullPathName() + driftwell::presetsSubPath + productId));
}

juce::String ProductIdentity::getGlobalSettingsFile() const
{
    return getSettingsFolder().getFullPathName() + globalSettingsName;
}

juce::String ProductIdentity::getProductSettingsFile() const
{
    return getSettingsFolder().getFullPathName() + "/" + productId + ".vls";
}

juce::String ProductIdentity::getNotificationsFile() const
{
    return getNewsFolder().getFullPathName() + "/" + productId + ".vlt";
}

juce::XmlElement* ProductIdentity::loadGlobalSettings()
{
    globalSettings = loadSettingsDocument (juce::File (getGlobalSettingsFile()), globalSettingsTag);
    return globalSettings.get();
}

juce::XmlElement* ProductIdentity::loadProductSettings()
{
    productSettings = loadSettingsDocument (juce::File (getProductSettingsFile()), productId + "_GLOBAL_SETTINGS");
    return productSettings.get();
}

juce::XmlElement& ProductIdentity::getGlobalDocument()
{
    return globalSettings != nullptr ? *globalSettings : *loadGlobalSettings();
}

juce::XmlElement& ProductIdentity::getProductDocument()
{
    return productSettings != nullptr ? *productSettings : *loadProductSettings();
}

bool ProductIdentity::getGlobalBool (const juce::String& key, bool defaultValue)
{
    return getGlobalDocument().getBoolAttribute (key, defaultValue);
}

void ProductIdentity::setGlobalBool (const juce::String& key, bool value)
{
    getGlobalDocument().setAttribute (key, value ? "1" : "0");
}

void ProductIdentity::saveGlobalSettings()
{
    getGlobalDocument().writeTo (juce::File (getGlobalSettingsFile()));
}

double ProductIdentity::getProductDouble (const juce::String& key, double defaultValue)
{
    const auto value = getProductDocument().getDoubleAttribute (key, defaultValue);
    return std::isfinite (value) ? value : defaultValue;
}

void ProductIdentity::setProductDouble (const juce::String& key, double value)
{
    getProductDocument().setAttribute (key, juce::String (value));
}

bool ProductIdentity::saveProductSettings()
{
    return getProductDocument().writeTo (juce::File (getProductSettingsFile()));
}
