/*
 * Shows message and question boxes that return at once and report the answer through a callback.
 * On Linux and BSD both public functions share one helper, which builds an alert window from the
 * given look-and-feel; elsewhere they ignore that argument and use the native boxes.
 */
#include "MessageBoxes.h"

namespace messageBoxes
{
#if JUCE_LINUX || JUCE_BSD
    namespace
    {
        // What the framework's own asynchronous box does, with the window
        // drawn by the given look-and-feel rather than the default one.
        void show (juce::LookAndFeel& lookAndFeel,
                   juce::MessageBoxIconType icon,
                   const juce::String& title,
                   const juce::String& message,
                   const juce::StringArray& buttons,
                   std::function<void (int)> onClose)
        {
            // With a single button, buttons[1] is out of range and yields an empty string; the
            // count passed along says how many to show.
            auto* box = lookAndFeel.createAlertWindow (title, message, buttons[0], buttons[1], {}, icon, buttons.size(), nullptr);
            box->setLookAndFeel (&lookAndFeel);
            // The last argument has the box deleted once it is dismissed, so nobody here keeps or
            // frees the pointer.
            box->enterModalState (true, juce::ModalCallbackFunction::create (std::move (onClose)), true);
        }
    }

    void showMessage (juce::LookAndFeel& lookAndFeel, juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message)
    {
        show (lookAndFeel, icon, title, message, { TRANS ("OK") }, [] (int) {});
    }

    void showOkCancel (juce::LookAndFeel& lookAndFeel,
                       juce::MessageBoxIconType icon,
                       const juce::String& title,
                       const juce::String& message,
                       std::function<void (bool)> onClose)
    {
        // The look-and-feel's two-button box answers 1 for its first button.
        show (lookAndFeel, icon, title, message, { TRANS ("OK"), TRANS ("Cancel") }, [onClose = std::move (onClose)] (int result) { onClose (result == 1); });
    }
#else
    void showMessage (juce::LookAndFeel&, juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message)
    {
        juce::NativeMessageBox::showMessageBoxAsync (icon, title, message);
    }

    void showOkCancel (juce::LookAndFeel&,
                       juce::MessageBoxIconType icon,
                       const juce::String& title,
                       const juce::String& message,
                       std::function<void (bool)> onClose)
    {
        // OK arrives as 1 and becomes true; 0, for Cancel, becomes false. The null means that no
        // component is associated with the box.
        juce::NativeMessageBox::showOkCancelBox (icon, title, message, nullptr, juce::ModalCallbackFunction::create ([onClose = std::move (onClose)] (int result) { onClose (result == 1); }));
    }
#endif
}
