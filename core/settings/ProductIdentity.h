#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Finds the product's folders on disk and reads and writes its two settings
    files: the global one that all the maker's products share, and this product's
    own. Each instance keeps its own copy of both documents, loaded by the first
    accessor and reloaded on request; a reader that must see another instance's
    writes reloads first. Every folder accessor creates its folder when missing.

    Not locked: each instance is used by one thread at a time.
*/
class ProductIdentity
{
public:
    ProductIdentity();

    juce::File getDataFolder() const;
    juce::File getSettingsFolder() const;
    juce::File getTempFolder() const;
    juce::File getNewsFolder() const;
    juce::File getPresetsFolder() const;

    juce::String getGlobalSettingsFile() const;
    juce::String getProductSettingsFile() const;
    juce::String getNotificationsFile() const;

    /** The largest settings file that is read. */
    static constexpr size_t maxSettingsFileBytes = 1 << 20;

    /** (Re)load a document from disk; never null. Only the root element's tag
        and attributes are read, whatever else the file holds. A missing file
        is created empty. A file without a readable root gives an empty
        document, which the next save writes over it. A file that cannot be
        read at all (no regular file, larger than maxSettingsFileBytes,
        unreadable, or declaring a DTD) gives an empty document too, but no
        save writes over that file until a later load reads it. */
    juce::XmlElement* loadGlobalSettings();
    juce::XmlElement* loadProductSettings();

    bool getGlobalBool (const juce::String& key, bool defaultValue);
    void setGlobalBool (const juce::String& key, bool value);
    void saveGlobalSettings();

    /** The stored number, or the default when it is missing or not finite. */
    double getProductDouble (const juce::String& key, double defaultValue);
    void setProductDouble (const juce::String& key, double value);

    /** False when the write failed or was dropped. */
    bool saveProductSettings();

    const juce::String productId;
    const juce::String makerId;

private:
    struct SettingsDocument
    {
        std::unique_ptr<juce::XmlElement> element;

        /** Set when the file is there but could not be read: it is left alone. */
        bool keepsFile = false;
    };

    static SettingsDocument loadDocument (const juce::File& file, const juce::String& rootTag);
    static bool saveDocument (const SettingsDocument& document, const juce::File& file);

    SettingsDocument& getGlobalDocument();
    SettingsDocument& getProductDocument();

    SettingsDocument productSettings;
    SettingsDocument globalSettings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProductIdentity)
};

/** Where the maker's data folder lives: the public documents folder, or on
    Linux the user's data folder ($XDG_DATA_HOME when it is an absolute path,
    else ~/.local/share), which also holds the desktop's trash. */
juce::String getDataRoot();

/** The folder itself, or its target when it is a link; created (with its
    parents) when it does not exist. Creation failures are not reported. */
juce::File resolveDataFolder (juce::File folder);

/** A copy of the element's tag and attributes, the attributes ordered by name
    without regard to letter case. Child elements are not copied. */
std::unique_ptr<juce::XmlElement> sortedAttributesCopy (const juce::XmlElement& element);
