/*
 * Starts each thing that may be in progress in the plug-in window when its editor closes, and
 * hands back a test that says whether it still is. openAndClose picks a row of the scenarios
 * table, calls its start function with an Opening, then asks the returned test once straight away
 * and again just before the close. The start functions drive the window with synthesised clicks
 * and key presses, and pump messages only where a later stage has to be reached first. What must
 * survive the editor, such as the pointer, a choice box or a final check, is left in the Opening.
 * writePresets has to run before the first opening, because the preset and delete scenarios count
 * on its files.
 */
#include "ClosingScenarios.h"

#include <TestSupport.h>
#include <controls/OrrelKnobPopups.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/settings/ProductIdentity.h>
#include <editor/DriftwellPluginWindow.h>
#include <editor/MessageBoxSupport.h>

#include <cstdlib>
#include <iterator>

namespace closing
{
    namespace
    {
        using testing_support::pumpMessages;

        /** Longer than any fade or delay of the window. */
        constexpr int waitBoundMs = 1500;

        /** The last preset is the one the delete question asks about. */
        const char* const presetPaths[] { "Stress Folder/Deep/A.vlp", "Stress Folder/B.vlp", "C.vlp" };

        // Both writePresets and the delete question build their paths here, so they name the same
        // file. The folder is looked up at each call.
        juce::File presetFile (const char* path)
        {
            return ProductIdentity().getPresetsFolder().getChildFile (path);
        }

        /** Lets messages through until the condition holds; false when it
            never came. */
        bool pumpUntil (const std::function<bool()>& condition)
        {
            // The condition is tested before any message is let through, so one that already holds
            // returns at once. Time is counted as 2 ms a pump, not measured: 1500 ms makes 750
            // pumps, and the condition gets one last look after the final one.
            for (int waited = 0; ! condition(); waited += 2)
            {
                if (waited >= waitBoundMs)
                    return false;

                pumpMessages (2);
            }

            return true;
        }

        /** The menu windows open inside the window, sub-menus included; a
            menu closed by a choice stays visible until it is deleted, which
            is when its answer is handed over. */
        juce::Array<juce::Component*> openMenus (const juce::Component& window)
        {
            juce::Array<juce::Component*> menus;

            // Only direct children are searched. They come in z-order from back to front, so the
            // last one found is the topmost menu, which the key helpers take as the newest.
            for (auto* child : window.getChildren())
                if (child->getName() == "menu" && child->isVisible())
                    menus.add (child);

            return menus;
        }

        // The test keeps a reference to the window, as others here do to its components, so it may
        // be called only while the editor exists.
        UnderWay aMenuIsOpen (const Opening& o)
        {
            return [&window = o.window] { return ! openMenus (window).isEmpty(); };
        }

        // The count covers the whole process. It falls to zero once a chosen menu has left its
        // modal state, even while its answer still waits in the queue, and the "on its way"
        // scenarios look for that gap.
        bool nothingIsModal()
        {
            return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0;
        }

        /** Moves down the newest menu by some items and opens the sub-menu
            found there, as the keyboard does. */
        void openSubMenu (const Opening& o, int itemsDown)
        {
            const auto menus = openMenus (o.window);

            // Without a menu no key is pressed, and the caller's own test then reports that the
            // scenario did not start.
            if (menus.isEmpty())
                return;

            auto& menu = *menus.getLast();

            // The count starts with nothing highlighted, so the first Down lands on the first
            // item: 2 means the second item that can be highlighted, and Right then opens its
            // sub-menu.
            for (int i = 0; i < itemsDown; ++i)
                testing_support::pressKey (menu, juce::KeyPress::downKey);

            testing_support::pressKey (menu, juce::KeyPress::rightKey);
        }

        /** A knob of the page shown, another one at each repetition. */
        orrel::OrrelKnob& aShownKnob (const Opening& o)
        {
            juce::Array<orrel::OrrelKnob*> shown;

            // Knobs on hidden pages belong to the window too, but they cannot be used with the
            // pointer, so they are left out. At least one knob must be showing, as the index is
            // taken modulo their number: with 5 shown, repetition 7 takes index 2.
            for (auto* knob : o.window.getKnobs())
                if (knob->isShowing())
                    shown.add (knob);

            return *shown[o.repetition % shown.size()];
        }

        orrel::OrrelButton& topBarButton (const Opening& o, const juce::String& title)
        {
            for (auto* child : o.window.getChildren())
                if (auto* button = dynamic_cast<orrel::OrrelButton*> (child); button != nullptr && button->getTitle() == title)
                    return *button;

            // The fallback keeps the returned reference valid when no title matches. A click then
            // opens the links menu instead, so the delete question finds no message box and counts
            // as not started.
            return o.window.getLogoButton();
        }

        void click (Opening& o, juce::Component& component)
        {
            // Replaces any earlier pointer, so a reference taken from o.mouse before this call
            // must not be used after it. The new one stays in the Opening until after the close.
            o.mouse.emplace (component).click();
        }

        /** Picks an item of the newest menu as the keyboard does, counting
            from the top (Down) or, for a negative count, from the bottom (Up):
            the menu closes and its answer waits in the queue. */
        void choose (const Opening& o, int items)
        {
            const auto menus = openMenus (o.window);

            if (menus.isEmpty())
                return;

            // With 2 the keys are Down, Down, Return; with -3 they are Up, Up, Up, Return, where
            // the first Up lands on the last item.
            for (int i = 0; i < std::abs (items); ++i)
                testing_support::pressKey (*menus.getLast(), items > 0 ? juce::KeyPress::downKey : juce::KeyPress::upKey);

            testing_support::pressKey (*menus.getLast(), juce::KeyPress::returnKey);
        }

        /** The options menu's last items, from the bottom. */
        constexpr int aboutItem = -1;
        // Counted in Up presses, so an item added or removed below this one in the menu changes
        // the number.
        constexpr int openGLItem = -3;

        void chooseOption (Opening& o, int item)
        {
            // The menu must be up by the time the click returns, since choose looks for it without
            // waiting.
            click (o, o.window.getOptionsButton());
            choose (o, item);
        }

        void chooseAbout (Opening& o)
        {
            // On return the choice is only queued; the panel appears once messages are pumped.
            chooseOption (o, aboutItem);
        }

        /** A fade through a proxy: the component hidden, its picture fading
            beside it in the parent. */
        UnderWay fadingOutBehindAProxy (juce::Component& component)
        {
            auto& parent = *component.getParentComponent();
            // The count has to be taken before the fade starts. With 10 children before, the
            // hidden component still counts and the picture makes 11, so the test holds; when the
            // picture is removed the count is 10 again and the test fails. Other children that
            // come or go in between upset the comparison.
            const auto childrenBefore = parent.getNumChildComponents();

            return [&component, &parent, childrenBefore] { return ! component.isVisible() && parent.getNumChildComponents() > childrenBefore; };
        }

        //==============================================================================
        UnderWay knobDrag (Opening& o)
        {
            auto& knob = aShownKnob (o);
            auto& mouse = o.mouse.emplace (knob);
            // The button is never released here, so the editor closes in the middle of the drag.
            // The runner then checks that the change gesture was ended all the same.
            mouse.press();
            mouse.dragBy (0.0f, -6.0f);
            mouse.dragBy (0.0f, -6.0f);

            return [&knob] {
                // The bubble is fetched anew at each call because the knob may have none. An alpha
                // under 0.95 means it is still fading in.
                const auto* bubble = knob.getValueBubble();
                return knob.isDragging && bubble != nullptr && bubble->isVisible() && bubble->getAlpha() < 0.95f;
            };
        }

        UnderWay valueBubbleFadingOut (Opening& o)
        {
            auto& knob = aShownKnob (o);
            auto& mouse = o.mouse.emplace (knob);
            mouse.press();
            mouse.dragBy (0.0f, 6.0f);
            mouse.release();

            // Half a second after the release it hides, and its picture fades.
            auto& bubble = *knob.getValueBubble();
            auto fading = fadingOutBehindAProxy (bubble);
            // The child count was taken above while the bubble was still visible. Pumping stops as
            // soon as it hides, which leaves the fade just begun when the scenario returns.
            pumpUntil ([&bubble] { return ! bubble.isVisible(); });
            return fading;
        }

        UnderWay typedValueBubble (Opening& o)
        {
            auto& knob = aShownKnob (o);
            auto& mouse = o.mouse.emplace (knob);
            mouse.holdKeys (juce::ModifierKeys::shiftModifier);
            mouse.click();

            // A value half typed.
            if (auto* bubble = knob.getEditBubble())
                bubble->getEditor().insertTextAtCaret ("4");

            // The text is never confirmed, so the close meets an open editor with a pending entry.
            // The bubble is asked for again each time, since it may have gone.
            return [&knob] {
                const auto* bubble = knob.getEditBubble();
                return bubble != nullptr && bubble->isVisible();
            };
        }

        /** Opens a control's menu with a click, and in it the sub-menu some
            items down. */
        UnderWay subMenuFrom (Opening& o, juce::Component& control, int itemsDown, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
        {
            o.mouse.emplace (control).click (buttons);
            openSubMenu (o, itemsDown);
            // Any visible menu satisfies this test, be it the control's own menu or the sub-menu.
            return aMenuIsOpen (o);
        }

        UnderWay knobLockMenu (Opening& o)
        {
            // "Edit Value", then past the separator "Parameter Lock".
            return subMenuFrom (o, aShownKnob (o), 2, juce::ModifierKeys::rightButtonModifier);
        }

        UnderWay knobMenuChoiceOnItsWay (Opening& o)
        {
            auto& knob = aShownKnob (o);
            o.mouse.emplace (knob).click (juce::ModifierKeys::rightButtonModifier);

            // "Edit Value".
            choose (o, 1);

            // Nothing is pumped after the choice, so the answer is still queued. Once it is
            // delivered the knob gets its edit bubble and the test turns false.
            return [&knob] { return nothingIsModal() && knob.getEditBubble() == nullptr; };
        }

        UnderWay presetMenu (Opening& o)
        {
            // The first sub-folder.
            return subMenuFrom (o, o.window.getPresetBox(), 1);
        }

        UnderWay presetChoiceOnItsWay (Opening& o)
        {
            click (o, o.window.getPresetBox());

            // Past the sub-folder, the preset at the top level. The menu goes
            // when its answer is handed over.
            choose (o, 2);

            // Here the visible menu itself shows that the answer is still pending: it is no longer
            // modal but not yet deleted.
            return [&window = o.window] { return nothingIsModal() && ! openMenus (window).isEmpty(); };
        }

        UnderWay optionsMenu (Opening& o)
        {
            // The limiter, then the window sizes.
            return subMenuFrom (o, o.window.getOptionsButton(), 2);
        }

        UnderWay linksMenu (Opening& o)
        {
            click (o, o.window.getLogoButton());

            // The item is only highlighted. Return would open a link, and the run fails if
            // anything is opened.
            if (const auto menus = openMenus (o.window); ! menus.isEmpty())
                testing_support::pressKey (*menus.getLast(), juce::KeyPress::downKey);

            return aMenuIsOpen (o);
        }

        UnderWay shapeMenu (Opening& o)
        {
            // Takes the first selector if it is showing, otherwise the second without a further
            // look.
            auto& shown = o.window.getWaveformBox (0).isShowing() ? o.window.getWaveformBox (0) : o.window.getWaveformBox (1);
            click (o, shown);
            return aMenuIsOpen (o);
        }

        UnderWay optionsChoiceOnItsWay (Opening& o)
        {
            chooseAbout (o);

            // The menu is closed but the panel not yet shown, so the choice is still in the queue.
            return [&about = o.window.getAboutWindow()] { return nothingIsModal() && ! about.isVisible(); };
        }

        UnderWay openGLSwitchedOn (Opening& o)
        {
            auto& context = o.window.getOpenGLContext();

            // On, or off and on again.
            for (int turns = context.isAttached() ? 2 : 1; turns > 0; --turns)
            {
                const auto wasAttached = context.isAttached();
                chooseOption (o, openGLItem);
                // The choice takes effect only while messages run. Waiting for the flip keeps the
                // second turn from reading the old state and choosing too early.
                pumpUntil ([&context, wasAttached] { return context.isAttached() != wasAttached; });
            }

            return [&context] { return context.isAttached(); };
        }

        UnderWay aboutFadingIn (Opening& o)
        {
            chooseAbout (o);
            auto& about = o.window.getAboutWindow();
            // Stops at the first look that finds the panel visible, while its alpha should still
            // be below 1.
            pumpUntil ([&about] { return about.isVisible(); });

            return [&about] { return about.isVisible() && about.getAlpha() < 1.0f; };
        }

        UnderWay aboutFadingOut (Opening& o)
        {
            chooseAbout (o);
            auto& about = o.window.getAboutWindow();
            // The menu must be gone as well as the fade-in finished. Were it still counted among
            // the window's children, its removal would cancel out the fade's picture and the test
            // would never hold.
            pumpUntil ([&o, &about] { return about.isVisible() && about.getAlpha() >= 1.0f && openMenus (o.window).isEmpty(); });

            // A click off the box closes it.
            auto fading = fadingOutBehindAProxy (about);
            auto& mouse = o.mouse.emplace (about);
            mouse.press (juce::ModifierKeys::leftButtonModifier, { 4.0f, 4.0f });
            mouse.release();
            return fading;
        }

        UnderWay notificationsFadingIn (Opening& o)
        {
            // Unlike the about panel, no menu answer stands between the click and the popup, so
            // nothing is pumped here.
            click (o, o.window.getNotificationsButton());

            return [&popup = o.window.getNotificationWindow()] { return popup.isVisible() && popup.getAlpha() < 1.0f; };
        }

        UnderWay notificationsFadingOut (Opening& o)
        {
            click (o, o.window.getNotificationsButton());
            auto& popup = o.window.getNotificationWindow();
            // The fade-in has to be complete first, so that the closing click starts a fade of its
            // own.
            pumpUntil ([&popup] { return popup.isVisible() && popup.getAlpha() >= 1.0f; });

            // A click on the dimmed area closes it.
            auto fading = fadingOutBehindAProxy (popup);
            auto& mouse = o.mouse.emplace (popup);
            // The point is in the popup's own coordinates, 10 pixels in from the bottom left
            // corner: a height of 340 gives (10, 330).
            mouse.press (juce::ModifierKeys::leftButtonModifier, { 10.0f, (float) popup.getHeight() - 10.0f });
            mouse.release();
            return fading;
        }

        UnderWay deleteQuestion (Opening& o)
        {
            // Three paths make the last index 2, which is "C.vlp" at the top level.
            const auto file = presetFile (presetPaths[std::size (presetPaths) - 1]);
            o.window.getPresetBox().setCurrentPreset (file.getFullPathName(), false, true);
            click (o, topBarButton (o, "Delete Preset"));

            // Answered once the editor is gone, which must leave the file.
            o.afterClose = [file, buttonText = o.repetition % 2 == 0 ? "OK" : "Cancel"]() -> juce::String {
                // This runs after the editor is deleted, so it holds copies of the file and the
                // button text and nothing of the window. Even repetitions answer "OK", odd ones
                // "Cancel", and the file must survive both.
                auto* box = testing_support::findMessageBox();

                if (box == nullptr)
                    return "the delete question went with the editor";

                // The runner next checks that no modal component is left, so the box has to be
                // answered here.
                testing_support::answer (*box, buttonText);

                if (! file.existsAsFile())
                    return "\"" + juce::String (buttonText) + "\" after the close deleted the preset";

                return {};
            };

            return [] { return testing_support::findMessageBox() != nullptr; };
        }

        orrel::OrrelBox& addChoiceBox (Opening& o)
        {
            o.choiceBox = std::make_unique<orrel::OrrelBox>();
            // Repetition 0 has the box deleted just before the editor, repetition 1 just after it.
            // Adding it to the window below does not pass on ownership, so the Opening must delete
            // it in both cases.
            o.choiceBoxOutlivesTheWindow = o.repetition % 2 == 1;

            auto& box = *o.choiceBox;
            box.addItemList ({ "One", "Two", "Three" }, 1);
            box.setSelectedId (1, juce::dontSendNotification);
            box.arrowsEnabled = true;
            box.setBounds (300, 306, 100, 22);
            o.window.addAndMakeVisible (box);
            return box;
        }

        UnderWay choiceArrowsFading (orrel::OrrelBox& box)
        {
            // The child count is taken when this test is made, so it must be made before the
            // pointer enters or leaves. One test serves both directions, because the real arrow is
            // hidden during either fade while a picture stands in the box.
            return [&box, childrenBefore = box.getNumChildComponents()] { return ! box.getPreviousArrow().isVisible() && box.getNumChildComponents() > childrenBefore; };
        }

        UnderWay choiceArrowsFadingIn (Opening& o)
        {
            auto& box = addChoiceBox (o);
            auto fading = choiceArrowsFading (box);
            o.mouse.emplace (box).enter();
            return fading;
        }

        UnderWay choiceArrowsFadingOut (Opening& o)
        {
            auto& box = addChoiceBox (o);
            o.mouse.emplace (box).enter();
            // The new count must wait for the fade-in to end; pictures left from it would be
            // counted and mask those of the fade-out.
            pumpUntil ([&box] { return box.getPreviousArrow().isVisible() && box.getNextArrow().isVisible(); });

            auto fading = choiceArrowsFading (box);
            // The same pointer that entered must leave, so it is not replaced here.
            o.mouse->exit();
            return fading;
        }
    }

    // The window reference is dead once the editor is closed, although the Opening lives on.
    // Whatever runs later, such as afterClose, must not use it.
    Opening::Opening (DriftwellAudioProcessor& p, DriftwellPluginWindow& w, int r)
        : processor (p)
        , window (w)
        , repetition (r)
    {
    }

    const std::vector<Scenario>& scenarios()
    {
        // Built at the first call and kept for the whole run, so references to its rows stay
        // valid. The runner takes row cycle % 19 and repetition cycle / 19: cycle 35 is row 16,
        // the delete question, at repetition 1. The row number also feeds the choice of editor
        // size and OpenGL, so moving a row changes those for its openings.
        static const std::vector<Scenario> table {
            { "a knob drag, its value bubble fading in", knobDrag },
            { "a knob's value bubble fading out", valueBubbleFadingOut },
            { "the typed-value bubble", typedValueBubble },
            { "a knob's lock menu", knobLockMenu },
            { "a knob's menu choice on its way", knobMenuChoiceOnItsWay },
            { "the preset drop-down's menu", presetMenu },
            { "a preset chosen on its way", presetChoiceOnItsWay },
            { "the options menu", optionsMenu },
            { "the links menu", linksMenu },
            { "a shape selector's menu", shapeMenu },
            { "an options menu choice on its way", optionsChoiceOnItsWay },
            { "OpenGL switched on from the options menu", openGLSwitchedOn },
            { "the about panel fading in", aboutFadingIn },
            { "the about panel fading out", aboutFadingOut },
            { "the notification popup fading in", notificationsFadingIn },
            { "the notification popup fading out", notificationsFadingOut },
            { "the delete question", deleteQuestion },
            { "a choice box's arrows fading in", choiceArrowsFadingIn },
            { "a choice box's arrows fading out", choiceArrowsFadingOut },
        };

        return table;
    }

    void writePresets (DriftwellAudioProcessor& processor)
    {
        // Each file is saved from the same processor, so the presets differ in path only. The
        // temporary data root must already be in force, since the paths come from the presets
        // folder.
        for (const auto* path : presetPaths)
            processor.savePresetFile (presetFile (path));
    }
}
