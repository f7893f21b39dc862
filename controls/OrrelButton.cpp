/*
 * Draws a two-picture button that serves as a parameter's on/off switch or as an action button,
 * with a lock menu and a padlock. The toggle state alone decides the picture, so an action button
 * is turned on silently at the press, and a timer started at the release turns it off again.
 * Setting the pictures stores their size, from which setImageScale() derives the bounds. The
 * padlock may sit in the parent rather than in the button, so moves, visibility changes and
 * changes of parent have to carry it along.
 */
#include "OrrelButton.h"

#include "ContextMenu.h"
#include "ModifierReader.h"
#include "ParameterName.h"

namespace orrel
{
    namespace
    {
        constexpr float wheelThreshold = 0.01f;

        /** Where a picture goes in the button: as large as fits with its
            proportions kept, centred, on whole pixels as the framework's image
            button places it. */
        juce::Rectangle<int> fittedArea (const juce::Image& image, int width, int height)
        {
            // Comparing height-to-width ratios tells which side limits the size. A 100 by 50
            // picture in a 50 by 50 button has ratio 0.5 against 1, so it takes the full width,
            // becomes 25 high and is placed at (0, 12). The sizes must not be zero; paintButton()
            // checks them first.
            const auto imageRatio = (float) image.getHeight() / (float) image.getWidth();
            const auto buttonRatio = (float) height / (float) width;

            const auto fittedWidth = imageRatio > buttonRatio ? juce::roundToInt ((float) height / imageRatio) : width;
            const auto fittedHeight = imageRatio > buttonRatio ? height : juce::roundToInt ((float) width * imageRatio);

            return { (width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight };
        }
    }

    OrrelButton::OrrelButton()
        : juce::ImageButton (juce::String())
    {
        contextMenu.setLookAndFeel (&getLookAndFeel());
        setMouseCursor (juce::MouseCursor::PointingHandCursor);
    }

    OrrelButton::~OrrelButton()
    {
        contextMenu.setLookAndFeel (nullptr);
    }

    //==============================================================================
    void OrrelButton::setImages (const juce::Image& normal, const juce::Image& down, float opacity)
    {
        const juce::Colour noOverlay;
        // The first flag resizes the button to a valid normal picture. The picture for hovering
        // stays empty because paintButton() never asks for it, and the final 0.0f makes
        // transparent pixels clickable as well.
        juce::ImageButton::setImages (true, true, true, normal, opacity, noOverlay, {}, opacity, noOverlay, down, opacity, noOverlay, 0.0f);

        imageOpacity = opacity;
        imageWidth = normal.getWidth();
        imageHeight = normal.getHeight();
    }

    void OrrelButton::setPositionAndImages (const juce::Image& normal, const juce::Image& down, int x, int y, juce::Button::Listener* listener)
    {
        // Only the position lasts when the normal picture is valid, as setImages() then replaces
        // the 50 by 50 size.
        setBounds (x, y, 50, 50);
        setImages (normal, down, 1.0f);

        // The framework's list keeps a listener once however often it is added.
        if (listener != nullptr)
            addListener (listener);

        setClickingTogglesState (false);
        setTriggeredOnMouseDown (true);
    }

    void OrrelButton::attachToParameter (juce::AudioProcessorParameter* parameter, const juce::Image& normal, const juce::Image& down, int x, int y)
    {
        setBounds (x, y, 50, 50);
        setImages (normal, down, 1.0f);
        setClickingTogglesState (true);
        setTriggeredOnMouseDown (true);

        attachedParameter = parameter;

        if (parameter != nullptr)
        {
            lockEnabled = true;
            setToggleState (parameter->getValue() > 0.5f, juce::dontSendNotification);
            setTitle (parameterNameOf (*parameter));
        }

        // setImages() has just put the button at full picture size, so the divisor set earlier
        // must be applied again. This also places the padlock.
        setImageScale (imageScale);
        contextMenu.setLookAndFeel (&getLookAndFeel());
    }

    void OrrelButton::setImageScale (int divisor)
    {
        if (divisor < 1 || divisor > 3)
            divisor = 1;

        imageScale = divisor;
        // Whole-number division drops the remainder: a picture 75 wide at divisor 2 gives a button
        // 37 wide.
        setBounds (getX(), getY(), imageWidth / divisor, imageHeight / divisor);
        placeLockIcon();
    }

    void OrrelButton::setLocked (bool shouldBeLocked)
    {
        // A button whose lock is not enabled counts as locked whatever is asked, and its padlock
        // is left as it is.
        locked = lockEnabled ? shouldBeLocked : true;

        if (lockEnabled)
        {
            lockIcon.setVisible (shouldBeLocked);
            lockIcon.toFront (false);
            lockIcon.showWhileVisibleAndLocked (*this, locked);
        }
    }

    void OrrelButton::syncToParameter()
    {
        // Silent, so that following the parameter is not reported to the button's listeners as a
        // click or change.
        if (attachedParameter != nullptr)
            setToggleState (attachedParameter->getValue() > 0.5f, juce::dontSendNotification);
    }

    void OrrelButton::addListeners (juce::Button::Listener* buttonListener, juce::ActionListener* actionListener)
    {
        if (buttonListener != nullptr)
            addListener (buttonListener);

        if (actionListener != nullptr)
            addActionListener (actionListener);
    }

    juce::PopupMenu& OrrelButton::rebuildContextMenu()
    {
        contextMenu.clear();

        if (lockEnabled)
            addLockSection (contextMenu, *this, locked, LockMenuIds::knobAndButton);

        return contextMenu;
    }

    void OrrelButton::handleMenuResult (int menuId)
    {
        applyLockChoice (*this, menuId, LockMenuIds::knobAndButton);
    }

    //==============================================================================
    void OrrelButton::mouseDown (const juce::MouseEvent& e)
    {
        const auto modifiers = ModifierReader::readAsMeant (leftHandedMouse);

        // A right or ctrl press never reaches the framework's button, so it opens the menu without
        // also clicking or toggling.
        if (! modifiers.isRightButtonDown() && ! modifiers.isCtrlDown())
        {
            // An action button shows its down picture from the press on; the
            // release of an earlier press no longer turns it off.
            if (! getClickingTogglesState())
            {
                stopTimer();
                setToggleState (true, juce::dontSendNotification);
            }

            juce::ImageButton::mouseDown (e);
            return;
        }

        if (lockEnabled)
        {
            rebuildContextMenu();
            ContextMenu::show<OrrelButton, &OrrelButton::handleMenuResult> (contextMenu,
                                                                            *this,
                                                                            ContextMenu::optionsFor (*this).withStandardItemHeight (ContextMenu::itemHeight));
        }
    }

    void OrrelButton::mouseUp (const juce::MouseEvent& e)
    {
        // Read without the left-hand swap on purpose of the test below: after the release no
        // button may be held, and swapForLeftHand() would turn that into a right press, so a
        // left-handed user's action button would never start its timer.
        const auto modifiers = ModifierReader::read();

        if (! modifiers.isRightButtonDown() && ! modifiers.isCtrlDown() && ! getClickingTogglesState())
            startTimer (releaseMilliseconds);

        juce::ImageButton::mouseUp (e);
    }

    void OrrelButton::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
    {
        // Up or left turns the button on, down or right turns it off; the
        // wheel goes no further than the button.
        if (wheel.deltaY > wheelThreshold || wheel.deltaX < -wheelThreshold)
            setToggleState (true, juce::sendNotification);
        else if (wheel.deltaY < -wheelThreshold || wheel.deltaX > wheelThreshold)
            setToggleState (false, juce::sendNotification);
    }

    void OrrelButton::visibilityChanged()
    {
        juce::ImageButton::visibilityChanged();
        // Hiding the button does not hide a padlock that sits in the parent, so it has to be
        // updated here.
        lockIcon.showWhileVisibleAndLocked (*this, locked);
    }

    void OrrelButton::lookAndFeelChanged()
    {
        juce::ImageButton::lookAndFeelChanged();
        contextMenu.setLookAndFeel (&getLookAndFeel());
        lockIcon.setImage (LockArtwork::of (*this).padlock);
    }

    void OrrelButton::moved()
    {
        juce::ImageButton::moved();

        // An icon in the parent keeps to the button's corner.
        if (auto* parent = getParentComponent(); parent != nullptr && lockIcon.getParentComponent() == parent)
            lockIcon.placeAtCornerOf (getPosition());
    }

    void OrrelButton::parentHierarchyChanged()
    {
        juce::ImageButton::parentHierarchyChanged();

        // A placed icon goes where the button goes, so that it never stays
        // behind in a parent the button has left.
        if (lockIcon.getParentComponent() != nullptr)
            placeLockIcon();
    }

    void OrrelButton::paintButton (juce::Graphics& g, bool, bool)
    {
        // The toggle state alone picks the picture.
        auto image = getToggleState() ? getDownImage() : getNormalImage();

        // Keeps zero sizes away from the divisions in fittedArea().
        if (! image.isValid() || getWidth() <= 0 || getHeight() <= 0)
            return;

        const auto area = fittedArea (image, getWidth(), getHeight());

        // The look-and-feel dims a disabled button.
        getLookAndFeel().drawImageButton (g, &image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), {}, imageOpacity, *this);
    }

    void OrrelButton::timerCallback()
    {
        // Ends the down picture of an action button silently; stopping the timer makes it fire
        // once per release.
        setToggleState (false, juce::dontSendNotification);
        stopTimer();
    }

    //==============================================================================
    void OrrelButton::placeLockIcon()
    {
        // In the parent the corner is the button's position; in the button itself it is the
        // origin. addChildComponent() does not make the padlock visible, so placing it never shows
        // it on an unlocked button.
        if (auto* parent = getParentComponent())
        {
            if (lockIcon.getParentComponent() != parent)
                parent->addChildComponent (lockIcon);

            lockIcon.placeAtCornerOf (getPosition());
        }
        else
        {
            if (lockIcon.getParentComponent() != this)
                addChildComponent (lockIcon);

            lockIcon.placeAtCornerOf ({});
        }

        lockIcon.setImage (LockArtwork::of (*this).padlock);
    }
}
