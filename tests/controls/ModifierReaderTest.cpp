/*
 * Checks the replaceable source of modifier keys and the button swap for left-handed users. A test
 * can install a function that read() and readAsMeant() then answer from, and an empty function
 * brings the framework's state back. The replacement is static and outlasts a test, so whoever
 * installs one must take it out again.
 */
#include <controls/ModifierReader.h>

#include <gtest/gtest.h>

TEST (ModifierReader, TestsReplaceItAndTheFrameworkComesBack)
{
    const juce::ModifierKeys altRightClick (juce::ModifierKeys::altModifier | juce::ModifierKeys::rightButtonModifier);
    orrel::ModifierReader::replace ([altRightClick] { return altRightClick; });
    EXPECT_TRUE (orrel::ModifierReader::read().isAltDown());
    EXPECT_TRUE (orrel::ModifierReader::read().isRightButtonDown());

    EXPECT_TRUE (orrel::ModifierReader::readAsMeant (false).isRightButtonDown());
    // Only the mouse button changes; Alt stays set.
    EXPECT_EQ (orrel::ModifierReader::readAsMeant (true), juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier))
        << "a left-handed user's right press is a left one";

    orrel::ModifierReader::replace ({});
    EXPECT_EQ (orrel::ModifierReader::read(), juce::ModifierKeys::getCurrentModifiersRealtime());
}

TEST (ModifierReader, LeftHandedPressesSwapTheButtons)
{
    using Keys = juce::ModifierKeys;

    struct Case
    {
        int pressed, meant;
    };

    // In these cases a press that includes the right button comes out as left, and any other comes
    // out as right, even with no button at all. Flags other than left and right pass through, so
    // middle gains right and Ctrl is kept.
    for (const auto& [pressed, meant] : { Case { Keys::leftButtonModifier, Keys::rightButtonModifier },
                                          Case { Keys::rightButtonModifier, Keys::leftButtonModifier },
                                          Case { Keys::middleButtonModifier, Keys::middleButtonModifier | Keys::rightButtonModifier },
                                          Case { Keys::leftButtonModifier | Keys::rightButtonModifier, Keys::leftButtonModifier },
                                          Case { Keys::leftButtonModifier | Keys::ctrlModifier, Keys::rightButtonModifier | Keys::ctrlModifier },
                                          Case { 0, Keys::rightButtonModifier } })
    {
        EXPECT_EQ (orrel::ModifierReader::swapForLeftHand (Keys (pressed)).getRawFlags(), meant) << "pressed " << pressed;
    }
}
