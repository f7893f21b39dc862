/*
 * Works out where the maker's folders and files lie and keeps two XML settings documents in
 * memory. Getters, setters and saves reach a document through its accessor, which loads it on
 * first use; loading reads a bounded number of bytes, parses the root element alone and sorts its
 * attributes. Setters change memory only, so a change reaches the disk with the matching save. A
 * flag set during loading stays with each document and decides whether a save may touch the file.
 * Path lookups also touch the disk, since they create missing folders on the way.
 */
#include "ProductIdentity.h"

#include <core/Constants.h>
#include <core/state/DataFile.h>
#include <core/state/SafeXml.h>

#include <algorithm>
#include <cmath>

namespace
{
    // Starts with its own slash because getGlobalSettingsFile appends it directly to the folder
    // path.
    constexpr const char* globalSettingsName = "/Velmora.vls";
    constexpr const char* globalSettingsTag = "VELMORA_GLOBAL_SETTINGS";
}

juce::String getDataRoot()
{
    // The public documents folder, shared by all users. On Linux the framework
    // maps that to /opt, which a user cannot write, so the user's data folder
    // takes its place.
#if JUCE_LINUX
    const auto xdgDataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

    // An unset variable arrives as an empty string, which is no absolute path, so it takes the
    // home folder route just as a relative path does.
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

    // Stable, so names that differ only in case keep their order: gain, Bypass, GAIN becomes
    // Bypass, gain, GAIN.
    std::stable_sort (names.begin(), names.end(), [] (const juce::String& a, const juce::String& b) { return a.compareIgnoreCase (b) < 0; });

    auto copy = std::make_unique<juce::XmlElement> (element.getTagName());

    for (const auto& name : names)
        copy->setAttribute (name, element.getStringAttribute (name));

    return copy;
}

// Spaces are removed because both ids become path parts and productId also begins an XML tag name,
// which cannot contain a space.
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
    // No separator is added here, so any slash around the sub-path has to come from the constant.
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

ProductIdentity::SettingsDocument ProductIdentity::loadDocument (const juce::File& file, const juce::String& rootTag)
{
    const auto reading = DataFile::read (file, maxSettingsFileBytes);
    SettingsDocument document;

    switch (reading.outcome)
    {
        case DataFile::Outcome::missing:
            // The next load finds zero bytes and therefore no root, which again gives an empty
            // document that may be saved.
            file.create();
            break;

        // What could not be read may hold settings, the global file those of
        // all the maker's products, so it is never written over.
        case DataFile::Outcome::refused:
            document.keepsFile = true;
            break;

        case DataFile::Outcome::read:
        {
            auto root = SafeXml::parseRootElement (reading.bytes.getData(), reading.bytes.getSize());
            document.element = std::move (root.element);
            document.keepsFile = root.declaresDtd;
            break;
        }
    }

    // Covers a missing file, a refused one and one without a usable root, so callers can
    // dereference the element unchecked. A root that was read keeps its own tag, even if it
    // differs from rootTag.
    if (document.element == nullptr)
        document.element = std::make_unique<juce::XmlElement> (rootTag);

    document.element = sortedAttributesCopy (*document.element);
    return document;
}

bool ProductIdentity::saveDocument (const SettingsDocument& document, const juce::File& file)
{
    return ! document.keepsFile && document.element->writeTo (file);
}

// Replaces the whole document: unsaved changes are lost, and a pointer returned by an earlier load
// is no longer valid.
juce::XmlElement* ProductIdentity::loadGlobalSettings()
{
    globalSettings = loadDocument (juce::File (getGlobalSettingsFile()), globalSettingsTag);
    return globalSettings.element.get();
}

juce::XmlElement* ProductIdentity::loadProductSettings()
{
    productSettings = loadDocument (juce::File (getProductSettingsFile()), productId + "_GLOBAL_SETTINGS");
    return productSettings.element.get();
}

ProductIdentity::SettingsDocument& ProductIdentity::getGlobalDocument()
{
    if (globalSettings.element == nullptr)
        loadGlobalSettings();

    return globalSettings;
}

ProductIdentity::SettingsDocument& ProductIdentity::getProductDocument()
{
    if (productSettings.element == nullptr)
        loadProductSettings();

    return productSettings;
}

bool ProductIdentity::getGlobalBool (const juce::String& key, bool defaultValue)
{
    return getGlobalDocument().element->getBoolAttribute (key, defaultValue);
}

void ProductIdentity::setGlobalBool (const juce::String& key, bool value)
{
    getGlobalDocument().element->setAttribute (key, value ? "1" : "0");
}

// Writes every attribute held in memory, not just the changed ones. To keep what another product
// has stored meanwhile, call loadGlobalSettings first, then set, then save.
void ProductIdentity::saveGlobalSettings()
{
    saveDocument (getGlobalDocument(), juce::File (getGlobalSettingsFile()));
}

double ProductIdentity::getProductDouble (const juce::String& key, double defaultValue)
{
    const auto value = getProductDocument().element->getDoubleAttribute (key, defaultValue);
    // Stored text such as "inf" parses to a number that is not finite, hence this check after
    // parsing. The default itself is returned unchecked.
    return std::isfinite (value) ? value : defaultValue;
}

void ProductIdentity::setProductDouble (const juce::String& key, double value)
{
    getProductDocument().element->setAttribute (key, juce::String (value));
}

bool ProductIdentity::saveProductSettings()
{
    return saveDocument (getProductDocument(), juce::File (getProductSettingsFile()));
}
