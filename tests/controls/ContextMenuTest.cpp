/*
 * Checks where a control's menu is placed and how its result gets back to the control, without
 * showing a menu.
 */
#include "ControlTestSupport.h"

#include <controls/ContextMenu.h>
#include <controls/OrrelKnob.h>

#include <gtest/gtest.h>

TEST (ContextMenuOptions, TargetTheControlAtTheMouse)
{
    juce::Component control;
    control.setSize (60, 20);
    const auto options = orrel::ContextMenu::optionsFor (control);

    EXPECT_EQ (options.getTargetComponent(), &control);
    EXPECT_TRUE (options.getTargetScreenArea().isEmpty()) << "a point at the mouse, not the control's area";
}

TEST (ContextMenuResult, ALateResultForADeletedControlIsDropped)
{
    // The framework hands a null control once the control has gone.
    orrel::ContextMenu::deliverResult<orrel::OrrelKnob, &orrel::OrrelKnob::handleMenuResult> (1, nullptr);

    // Declared before the knob, so the host and the parameter it owns outlive the knob attached to
    // them.
    testing_support::FakeParameterHost host;
    auto& parameter = host.add (std::make_unique<testing_support::FakeParameter>());
    orrel::OrrelKnob knob;
    knob.attachToParameter (&parameter, {}, 0, 0, 0);

    // The same id with a live knob does lock it, so the call above was dropped for its null
    // control alone.
    orrel::ContextMenu::deliverResult<orrel::OrrelKnob, &orrel::OrrelKnob::handleMenuResult> (1, &knob);
    EXPECT_TRUE (knob.locked);
}
