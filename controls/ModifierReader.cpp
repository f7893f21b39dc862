/*
 * Answers which buttons and keys are held from one replaceable source, swapped on request for a
 * left-handed user.
 */
#include "ModifierReader.h"

namespace orrel
{
    namespace
    {
        // Created at the first call, so it exists however early another static object asks for it.
        ModifierReader::Source& source()
        {
            static ModifierReader::Source replacement;
            return replacement;
        }
    }

    juce::ModifierKeys ModifierReader::read()
    {
        if (const auto& replacement = source())
            return replacement();

        return juce::ModifierKeys::getCurrentModifiersRealtime();
    }

    juce::ModifierKeys ModifierReader::readAsMeant (bool leftHanded)
    {
        const auto modifiers = read();
        return leftHanded ? swapForLeftHand (modifiers) : modifiers;
    }

    void ModifierReader::replace (Source newSource)
    {
        source() = std::move (newSource);
    }

    juce::ModifierKeys ModifierReader::swapForLeftHand (juce::ModifierKeys modifiers)
    {
        constexpr int left = juce::ModifierKeys::leftButtonModifier;
        constexpr int right = juce::ModifierKeys::rightButtonModifier;

        if (modifiers.isRightButtonDown())
            return modifiers.withoutFlags (right).withFlags (left);

        // Suits presses only: with no button held, the result would still carry the right flag.
        return modifiers.withoutFlags (left).withFlags (right);
    }
}
