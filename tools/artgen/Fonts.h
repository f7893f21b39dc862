/*
 * Reads both faces from disk and hands out fonts at a requested height. A file that can't be read
 * leaves its pointer null instead of raising an error, so isValid() has to be checked after load()
 * and before the fonts are used.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The two Open Sans faces, loaded from the same files the plug-in embeds. */
struct Fonts
{
    juce::Typeface::Ptr regular;
    juce::Typeface::Ptr bold;

    static Fonts load (const juce::File& folder)
    {
        const auto face = [&folder] (const char* file) -> juce::Typeface::Ptr {
            juce::MemoryBlock data;

            if (! folder.getChildFile (file).loadFileAsData (data))
                return nullptr;

            return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
        };

        return { face ("OpenSans-Regular.ttf"), face ("OpenSans-Bold.ttf") };
    }

    /* One missing face is enough to make the whole set invalid. */
    bool isValid() const { return regular != nullptr && bold != nullptr; }

    juce::Font regularFont (float height) const { return juce::Font (regular).withHeight (height); }
    juce::Font boldFont (float height) const { return juce::Font (bold).withHeight (height); }
};
