/*
 * Builds both identifiers by stripping the spaces from the product and maker names, and answers
 * each settings read with the caller's own default.
 */
#include "ProductIdentity.h"

#include "Constants.h"

ProductIdentity::ProductIdentity()
    : productId (juce::String (driftwell::productName).removeCharacters (" "))
    , makerId (juce::String (driftwell::makerName).removeCharacters (" "))
{
}

bool ProductIdentity::getGlobalBool (const juce::String&, bool defaultValue) const
{
    return defaultValue;
}

double ProductIdentity::getProductDouble (const juce::String&, double defaultValue) const
{
    return defaultValue;
}
