/*
 * Runs a combo box that steps through its items by click, shows text or pictures, and offers a
 * menu for locking and MIDI learn. A press is judged by the realtime modifier state, then goes to
 * the menu, to a step or to the framework's list. A step works out pendingIndex and either selects
 * it at once or leaves it to a timer, which limits how often listeners hear of changes. Arrows
 * fade on hover; a hidden arrow's alpha must be left alone, because it tells which way its fade
 * runs.
 */
#include "OrrelBox.h"

#include "ActionMessages.h"
#include "ContextMenu.h"
#include "Fades.h"
#include "ModifierReader.h"

namespace orrel
{
    namespace
    {
        constexpr int arrowFadeMs = 70;
        constexpr int arrowDimAfterStepMs = 250;
        constexpr int listWatchMs = 100;
        constexpr int holdAfterStepMs = 1000;
        constexpr int holdAfterListMs = 50;
        constexpr int stepRateMs = 100;
        constexpr int maxArrowWidth = 12;

        /** A small triangle pointing the way its zone steps, in the box's text colour. */
        class StepArrow : public juce::Component
        {
        public:
            explicit StepArrow (bool pointsLeft)
                : left (pointsLeft)
            {
                setInterceptsMouseClicks (false, false);
                setAlpha (0.0f);
            }

            void paint (juce::Graphics& g) override
            {
                const auto area = getLocalBounds().toFloat().withSizeKeepingCentre (6.0f, 8.0f);
                juce::Path triangle;

                if (left)
                    triangle.addTriangle (area.getTopRight(), area.getBottomRight(), { area.getX(), area.getCentreY() });
                else
                    triangle.addTriangle (area.getTopLeft(), area.getBottomLeft(), { area.getRight(), area.getCentreY() });

                g.setColour (findColour (juce::ComboBox::textColourId));
                g.fillPath (triangle);
            }

        private:
            const bool left;
        };

        /** The event with other buttons and keys, as the user meant the press. */
        juce::MouseEvent withModifiers (const juce::MouseEvent& e, juce::ModifierKeys modifiers)
        {
            return { e.source,
                     e.position,
                     modifiers,
                     e.pressure,
                     e.orientation,
                     e.rotation,
                     e.tiltX,
                     e.tiltY,
                     e.eventComponent,
                     e.originalComponent,
                     e.eventTime,
                     e.mouseDownPosition,
                     e.mouseDownTime,
                     e.getNumberOfClicks(),
                     e.mouseWasDraggedSinceMouseDown() };
        }
    }

    OrrelBox::OrrelBox (const juce::String& boxName)
        : juce::ComboBox (boxName)
        , previousArrow (std::make_unique<StepArrow> (true))
        , nextArrow (std::make_unique<StepArrow> (false))
    {
        lockEnabled = true;

        imageDisplay.setInterceptsMouseClicks (false, false);
        addChildComponent (imageDisplay);
        addChildComponent (*previousArrow);
        addChildComponent (*nextArrow);
        addChildComponent (lockIcon);
        lockIcon.placeAtCornerOf ({});

        // Called last because it brings the children added above to the front and gives the menu
        // and the padlock their look.
        lookAndFeelChanged();
    }

    OrrelBox::~OrrelBox()
    {
        animator.cancelAllAnimations (false);
        contextMenu.setLookAndFeel (nullptr);
    }

    //==============================================================================
    void OrrelBox::step (int direction)
    {
        startTimer (holdTimer, holdAfterStepMs);

        const auto forward = direction > 0;
        const auto n = getNumItems();
        // Brings an index that ran over an end back into the list. With 4 items, going forward
        // turns 4 into 0 and going back turns -1 into 3; with skipLastItem set, 3 itself becomes 0
        // going forward and 2 going back. The jmax keeps a one-item list at 0.
        const auto wrap = [this, forward, n] (int candidate) {
            if (forward)
                return candidate >= n || (skipLastItem && candidate >= n - 1) ? 0 : candidate;

            if (candidate < 0)
                candidate = n - 1;

            return skipLastItem && candidate == n - 1 ? juce::jmax (0, n - 2) : candidate;
        };

        // Counts from the selected item, not from a choice still waiting: once item 1 is selected,
        // two quick steps forward both aim at item 2. With nothing selected the index is -1, so a
        // forward step begins at item 0.
        auto candidate = wrap (getSelectedItemIndex() + (forward ? 1 : -1));

        // Bounded, so that a box whose items are all disabled still ends.
        if (n > 1)
        {
            // Walks on past disabled items: from item 1 of items 0 to 3, with item 2 disabled, a
            // forward step tries 2 and settles on 3.
            for (int tries = 0; tries < 2 * n; ++tries)
            {
                candidate = wrap (candidate);

                if (isItemEnabled (getItemId (candidate)))
                    break;

                candidate += forward ? 1 : -1;
            }
        }

        pendingIndex = candidate;

        if (isTimerRunning (stepRateTimer))
        {
            // Steps at 0, 30 and 60 ms show the pacing: the first selects at once and starts the
            // rate timer, the second starts this countdown and the third restarts it, so the
            // waiting choice is made at about 160 ms.
            startTimer (deferredStepTimer, stepRateMs);
        }
        else
        {
            selectPending();
            startTimer (stepRateTimer, stepRateMs);
        }

        if (arrowsEnabled)
        {
            // A hidden arrow may be behind a fade's proxy, whose way its alpha tells.
            if (auto& arrow = forward ? *nextArrow : *previousArrow; arrow.isVisible())
                arrow.setAlpha (steppedArrowAlpha);

            repaint();
            startTimer (arrowDimTimer, arrowDimAfterStepMs);
        }
    }

    void OrrelBox::selectPending()
    {
        // The selection changes at once and only the notification is asynchronous, so the picture
        // looked up next is already the new one. Items are selected by id, which need not match
        // the index.
        setSelectedId (getItemId (pendingIndex), juce::sendNotificationAsync);
        showSelectedImage();
    }

    void OrrelBox::showSelectedImage()
    {
        // With nothing selected the index is -1, for which juce::Array returns a default image, so
        // the display goes blank.
        if (imageMode)
            imageDisplay.setImage (itemImages[getSelectedItemIndex()]);
    }

    void OrrelBox::setLocked (bool shouldBeLocked)
    {
        if (! lockEnabled)
            return;

        locked = shouldBeLocked;
        randomLocked = shouldBeLocked;
        // Called directly, though the visibility has not changed, because it brings the padlock in
        // line with the new flag.
        visibilityChanged();
    }

    juce::PopupMenu& OrrelBox::rebuildContextMenu()
    {
        contextMenu.clear();

        if (! midiLearnOffered)
        {
            addLockSection (contextMenu, *this, locked, LockMenuIds::valueBoxAndChoiceBox);
            return contextMenu;
        }

        addLockSubMenu (contextMenu, *this, locked, LockMenuIds::valueBoxAndChoiceBox);
        contextMenu.addSeparator();

        juce::PopupMenu learnMenu;

        if (learnState == notLearning)
        {
            learnMenu.addItem (learnMenuId, juce::translate ("Learn..."));
        }
        else if (learnState == learning)
        {
            learnMenu.addItem (learnMenuId, juce::translate ("Learning..."), false);
            learnMenu.addItem (stopLearningMenuId, juce::translate ("Stop Learning"));
        }
        else if (learnState == controllerLearned)
        {
            learnMenu.addItem (removeLearnedMenuId, juce::translate ("Remove CC") + "(" + juce::String (learnedController) + ")");
        }

        contextMenu.addSubMenu (juce::translate ("MIDI Learn"), learnMenu);
        contextMenu.addSeparator();
        return contextMenu;
    }

    void OrrelBox::handleMenuResult (int menuId)
    {
        if (applyLockChoice (*this, menuId, LockMenuIds::valueBoxAndChoiceBox))
            return;

        // The learn cases update learnState before sending, so a listener reacting to the message
        // reads the new value. The move to controllerLearned is not made here; the owner reports
        // it by setting learnState.
        switch (menuId)
        {
            case learnMenuId:
                learnState = learning;
                sendActionMessage (ActionMessages::midiLearning);
                break;
            case stopLearningMenuId:
                learnState = notLearning;
                sendActionMessage (ActionMessages::midiLearnCancel);
                break;
            case removeLearnedMenuId:
                learnState = notLearning;
                removeLearnedRequest = 1;
                sendActionMessage (ActionMessages::removeMidiLearned);
                break;
            default:
                break;
        }
    }

    //==============================================================================
    void OrrelBox::fadeArrowsIn()
    {
        for (auto* arrow : { previousArrow.get(), nextArrow.get() })
            fadeInAndShow (animator, *arrow, hoverArrowAlpha, arrowFadeMs);
    }

    void OrrelBox::mouseMove (const juce::MouseEvent&)
    {
        // The previous arrow stands for both, as they are shown and hidden together. During a
        // fade-in it is still hidden behind its proxy, so the animator check keeps further moves
        // from starting the fade again; it also holds a fade-in back until a running fade-out has
        // ended.
        if (arrowsEnabled && ! previousArrow->isVisible() && ! animator.isAnimating())
            fadeArrowsIn();
    }

    void OrrelBox::mouseEnter (const juce::MouseEvent& e)
    {
        mouseMove (e);
    }

    void OrrelBox::mouseExit (const juce::MouseEvent&)
    {
        // Moving onto the box's own text label is no exit.
        if (! arrowsEnabled || isMouseOver (true))
            return;

        for (auto* arrow : { previousArrow.get(), nextArrow.get() })
            fadeOutAndHide (animator, *arrow, arrowFadeMs);
    }

    void OrrelBox::mouseDown (const juce::MouseEvent& e)
    {
        const auto modifiers = ModifierReader::readAsMeant (leftHandedMouse);

        if (modifiers.isRightButtonDown() || modifiers.isCtrlDown())
        {
            // The lock switch governs the whole menu: without it a right press does nothing, even
            // when MIDI learn is offered.
            if (lockEnabled)
            {
                rebuildContextMenu();
                ContextMenu::show<OrrelBox, &OrrelBox::handleMenuResult> (contextMenu, *this, ContextMenu::optionsFor (*this));
            }

            return;
        }

        if (arrowsEnabled)
        {
            // Presses on the text label arrive in its own coordinates.
            const auto x = e.getEventRelativeTo (this).x;
            const auto width = getWidth();

            if (! arrowZonesAtEdges)
            {
                step (x < width / 2 ? -1 : 1);
                return;
            }

            // For a width of 104 the zones are x up to 20 and x from 80; the pixels lost to
            // whole-number division widen the right zone.
            if (x >= 4 * (width / 5) || x <= width / 5)
            {
                step (x <= width / 5 ? -1 : 1);
                return;
            }
        }

        startTimer (listWatchTimer, listWatchMs);

        // The framework's box reads the buttons from the event, which for a
        // left-handed user still says which button was physically pressed.
        juce::ComboBox::mouseDown (leftHandedMouse ? withModifiers (e, modifiers) : e);
    }

    void OrrelBox::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
    {
        juce::ComboBox::mouseWheelMove (e, wheel);
        showSelectedImage();
    }

    void OrrelBox::visibilityChanged()
    {
        juce::ComboBox::visibilityChanged();
        lockIcon.showWhileVisibleAndLocked (*this, locked);
    }

    juce::MouseCursor OrrelBox::getMouseCursor()
    {
        return juce::MouseCursor::PointingHandCursor;
    }

    void OrrelBox::resized()
    {
        // imageMode is a plain public flag, so a change to it shows only once this method has run
        // again. In image mode the framework's layout is skipped and the text label keeps its last
        // bounds.
        imageDisplay.setVisible (imageMode);

        if (imageMode)
            imageDisplay.setBounds (getLocalBounds());
        else
            juce::ComboBox::resized();

        const auto arrowWidth = juce::jmin (maxArrowWidth, getWidth() / 5);
        previousArrow->setBounds (0, 0, arrowWidth, getHeight());
        nextArrow->setBounds (getWidth() - arrowWidth, 0, arrowWidth, getHeight());
    }

    void OrrelBox::lookAndFeelChanged()
    {
        // The framework's box makes its text label anew, in front of the rest.
        juce::ComboBox::lookAndFeelChanged();

        // Each child goes in front of the one before it, so the order of this list puts the
        // padlock above the arrows and the arrows above the picture.
        for (auto* child : { (juce::Component*) &imageDisplay, previousArrow.get(), nextArrow.get(), (juce::Component*) &lockIcon })
            child->toFront (false);

        contextMenu.setLookAndFeel (&getLookAndFeel());
        lockIcon.setImage (LockArtwork::of (*this).padlock);
    }

    //==============================================================================
    void OrrelBox::timerCallback (int timerId)
    {
        // A MultiTimer repeats until stopped, so each case stops its timer once its work is done.
        // The hold and rate timers have no work here, as only their running matters, and fall to
        // the default.
        switch (timerId)
        {
            case arrowDimTimer:
                for (auto* arrow : { previousArrow.get(), nextArrow.get() })
                    if (arrow->isVisible())
                        arrow->setAlpha (hoverArrowAlpha);

                stopTimer (arrowDimTimer);
                break;

            case listWatchTimer:
                if (isPopupActive())
                    return;

                // A choice from the list may have changed the picture too.
                showSelectedImage();
                startTimer (holdTimer, holdAfterListMs);
                stopTimer (listWatchTimer);
                break;

            case deferredStepTimer:
                selectPending();
                // The delayed selection counts as a step too, so the rate limit begins anew from
                // it.
                startTimer (stepRateTimer, stepRateMs);
                stopTimer (deferredStepTimer);
                break;

            default:
                stopTimer (timerId);
                break;
        }
    }
}
