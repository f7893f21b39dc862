#include <controls/ContextMenu.h>

#include <gtest/gtest.h>

TEST (ContextMenuOptions, TargetTheControlAtTheMouse)
{
    juce::Component control;
    control.setSize (60, 20);
    const auto options = orrel::ContextMenu::optionsFor (control);

    EXPECT_EQ (options.getTargetComponent(), &control);
    EXPECT_TRUE (options.getTargetScreenArea().isEmpty()) << "a point at the mouse, not the control's area";
}
