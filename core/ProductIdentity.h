#pragma once

#include <juce_core/juce_core.h>

/** Names the product and its maker. Settings are not stored yet: every read
    gives the reader's default. */
class ProductIdentity
{
public:
    ProductIdentity();

    bool getGlobalBool (const juce::String& key, bool defaultValue) const;
    double getProductDouble (const juce::String& key, double defaultValue) const;

    const juce::String productId;
    const juce::String makerId;
};
