// The options menu under the Options button and the links menu under the
// logo: their items, ticks and actions.

#include "DriftwellPluginWindow.h"

#include "DriftwellAudioProcessorEditor.h"
#include "ProductLogo.h"
#include "WindowPalette.h"
#include "WindowTexts.h"

#include <controls/ExternalOpener.h>
#include <controls/RecolouredDrawable.h>
#include <core/Constants.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/settings/GlobalSettings.h>

#include <Driftwell2Resources.h>

namespace
{
    // Passed to the links menu alone; the options menu keeps the look-and-feel's own item height.
    constexpr int linksItemHeight = 24;

    /** The links menu draws its black pictures in the menu text's dark grey. */
    std::unique_ptr<juce::Drawable> makeLinkIcon (const char* svg, int size)
    {
        return orrel::makeRecolouredDrawable (svg, (size_t) size, palette::menuText);
    }

    /** A menu runs the chosen item's action from the message queue, once it
        has closed; if the window has gone by then (the host closed the editor
        meanwhile), the action goes with it. */
    void dropActionsWhenClosed (juce::PopupMenu& menu, juce::Component& window)
    {
        // The second argument makes the iterator descend into sub-menus, so the window size and
        // state actions are guarded as well as the top-level ones.
        for (juce::PopupMenu::MenuItemIterator iterator (menu, true); iterator.next();)
        {
            // Separators and items that only open a sub-menu have no action. Wrapping an empty
            // function would give them a callable one that throws when it runs.
            if (auto& action = iterator.getItem().action; action != nullptr)
            {
                // The old action is moved into the new lambda before the assignment replaces it,
                // so one function object can be both source and target.
                action = [open = juce::Component::SafePointer<juce::Component> (&window), run = std::move (action)] {
                    if (open != nullptr)
                        run();
                };
            }
        }
    }

    // The address is captured as a bare pointer, so its text must outlive every menu that holds
    // the item.
    juce::PopupMenu::Item linkItem (const juce::String& text, std::unique_ptr<juce::Drawable> icon, const char* address)
    {
        juce::PopupMenu::Item item (text);
        item.setImage (std::move (icon));
        item.setAction ([address] { orrel::getExternalOpener().openLink (juce::URL (address)); });
        return item;
    }
}

//==============================================================================
void DriftwellPluginWindow::buildOptionsMenu()
{
    // The menu is a member that is filled again for each showing; without this its items would
    // pile up.
    optionsMenu.clear();

    // The tick is fixed when the item is added, while the action flips whatever value the
    // processor holds when it runs.
    optionsMenu.addItem (windowTexts::limiterItem.toString(), true, processor.limiterEnabled.load(), [this] { processor.limiterEnabled.store (! processor.limiterEnabled.load()); });
    optionsMenu.addSeparator();

    // The ranges meet without overlapping, so at most one size is ticked.
    const auto scale = processor.windowScale.load();
    juce::PopupMenu windowSizeMenu;
    // A scale of 0.75 ticks small, 0.995 still ticks normal and 1.25 ticks large; 0.4 or 2.5 ticks
    // nothing. The narrow band around 1.0 allows for a scale worked out from a whole number of
    // pixels.
    windowSizeMenu.addItem (windowTexts::smallSizeItem.toString(), true, scale >= 0.5 && scale < 0.99, [this] { setWindowScale (0.75); });
    windowSizeMenu.addItem (windowTexts::normalSizeItem.toString(), true, scale >= 0.99 && scale <= 1.01, [this] { setWindowScale (1.0); });
    windowSizeMenu.addItem (windowTexts::largeSizeItem.toString(), true, scale > 1.01 && scale <= 2.0, [this] { setWindowScale (1.25); });
    // The sub-menu is handed over by value, so it must be complete before this call.
    optionsMenu.addSubMenu (windowTexts::windowSizeMenu.toString(), windowSizeMenu);

    juce::PopupMenu stateMenu;
    stateMenu.addItem (windowTexts::copyStateItem.toString(), [this] { processor.copyStateToClipboard(); });
    stateMenu.addItem (windowTexts::pasteStateItem.toString(), [this] { processor.pasteStateFromClipboard(); });
    optionsMenu.addSubMenu (windowTexts::stateMenu.toString(), stateMenu);
    optionsMenu.addSeparator();

    // Another instance may have changed the settings since this one read them.
    settings.loadGlobalSettings();
    const auto notificationsOn = globalSettings::areNotificationsOn (settings);
    // The value shown travels with the action, so the click is judged against the tick the user
    // saw.
    optionsMenu.addItem (windowTexts::notificationsItem.toString(), true, notificationsOn, [this, notificationsOn] { toggleNotifications (notificationsOn); });

    optionsMenu.addItem (windowTexts::leftHandedItem.toString(), true, processor.leftHandedMouse.load(), [this] { toggleLeftHandedMouse(); });

    // Brought up to date from the settings first, because both the tick and toggleOpenGL go by the
    // processor's value.
    processor.accelerateGui.store (globalSettings::isGuiAccelerated (settings));
    optionsMenu.addItem (windowTexts::openGLItem.toString(), true, processor.accelerateGui.load(), [this] { toggleOpenGL(); });
    optionsMenu.addSeparator();

    optionsMenu.addItem (windowTexts::manualItem.toString(), [] { orrel::getExternalOpener().openLink (juce::URL (windowTexts::manualUrl)); });
    optionsMenu.addItem (windowTexts::aboutItem.toString(), [this] { aboutWindow.show(); });

    // Must stay last: an item added after this call would keep an unguarded action that uses the
    // window.
    dropActionsWhenClosed (optionsMenu, *this);
}

void DriftwellPluginWindow::showOptionsMenu()
{
    // Built anew each time, since ticks don't follow later changes of the values behind them.
    buildOptionsMenu();

    // A menu still open when the window goes is dismissed without an action.
    optionsMenu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&optionsButton).withDeletionCheck (*this));
}

void DriftwellPluginWindow::setWindowScale (double scale)
{
    processor.windowScale.store (scale);

    // The editor's resize handling takes the scale from the new width.
    const auto size = layout::editorSizeAt (scale);
    // Only the size changes. The editor's resized callback runs inside this call, so the save
    // below comes after it.
    editor.setBounds (editor.getX(), editor.getY(), size.x, size.y);
    processor.saveWindowSize();
}

void DriftwellPluginWindow::toggleNotifications (bool shownValue)
{
    // The negation of what the menu showed, not of what the file now says.
    settings.loadGlobalSettings();
    // If two instances both show the tick and both are clicked, each stores false; negating the
    // stored value would make the second click switch notifications on again.
    settings.setGlobalBool (globalSettings::notificationsKey, ! shownValue);
    settings.saveGlobalSettings();
}

void DriftwellPluginWindow::toggleLeftHandedMouse()
{
    // Loaded just before the change, so that saving doesn't put back older values over what
    // another instance has stored meanwhile.
    settings.loadGlobalSettings();
    // Worked out once, so the processor, the settings and the controls all receive the same value.
    const auto leftHanded = ! processor.leftHandedMouse.load();
    processor.leftHandedMouse.store (leftHanded);
    settings.setGlobalBool (globalSettings::leftHandedMouseKey, leftHanded);
    settings.saveGlobalSettings();

    // Each control keeps its own copy of the flag, so the existing ones have to be told.
    for (auto* knob : knobs)
        knob->leftHandedMouse = leftHanded;

    for (auto* button : toggleButtons)
        button->leftHandedMouse = leftHanded;
}

void DriftwellPluginWindow::toggleOpenGL()
{
    // The opposite of the tick shown, as buildOptionsMenu refreshed this value before the menu
    // opened.
    const auto accelerate = ! processor.accelerateGui.load();
    processor.accelerateGui.store (accelerate);
    settings.loadGlobalSettings();
    settings.setGlobalBool (globalSettings::accelerateGuiKey, accelerate);
    settings.saveGlobalSettings();
    setOpenGLAttached (accelerate);
}

//==============================================================================
void DriftwellPluginWindow::buildSocialMenu()
{
    using namespace DriftwellResources;

    auto website = linkItem (windowTexts::websiteText, makeProductLogo (palette::menuText), driftwell::websiteUrl);
    auto discord = linkItem ("Join our Discord server", makeLinkIcon (link_discord_svg, link_discord_svgSize), windowTexts::discordUrl);
    auto instagram = linkItem ("Follow us on Instagram", makeLinkIcon (link_instagram_svg, link_instagram_svgSize), windowTexts::instagramUrl);
    auto bluesky = linkItem ("Follow us on Bluesky", makeLinkIcon (link_bluesky_svg, link_bluesky_svgSize), windowTexts::blueskyUrl);
    auto facebook = linkItem ("Follow us on Facebook", makeLinkIcon (link_facebook_svg, link_facebook_svgSize), windowTexts::facebookUrl);
    auto youtube = linkItem ("Watch us on Youtube", makeLinkIcon (link_youtube_svg, link_youtube_svgSize), windowTexts::youtubeUrl);

    // Clearing first lets the menu be built again without doubled entries. The actions need no
    // guard against a closed window, as they capture only an address.
    socialMenu.clear();
    socialMenu.addItem (std::move (website));
    socialMenu.addSeparator();

    // The list holds pointers because the elements of an initializer list are const: items listed
    // by value would have to be copied, pictures included, instead of moved.
    for (auto* item : { &discord, &instagram, &bluesky, &facebook, &youtube })
        socialMenu.addItem (std::move (*item));
}

void DriftwellPluginWindow::showSocialMenu()
{
    // Shown as it stands, without a rebuild, so buildSocialMenu must have run before.
    socialMenu.showMenuAsync (juce::PopupMenu::Options()
                                  .withTargetComponent (&logoButton)
                                  .withStandardItemHeight (linksItemHeight)
                                  .withDeletionCheck (*this));
}
