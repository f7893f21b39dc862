/*
 * Fills the popup with rows, shows it, lets the messages run and then checks geometry, hit
 * testing, painted pixels and opened links. Mouse handlers are called directly with made-up
 * events, and components are painted into images, so most tests need no display. Links end up in a
 * recording opener, where they can be counted. The last fixture puts the same window on the
 * desktop to follow the fades, and is skipped where there is no display.
 */
#include "NotificationsButtonWindow.h"

#include <OnScreenSupport.h>
#include <TestSupport.h>
#include <controls/ControlTestSupport.h>
#include <controls/PaintingSupport.h>
#include <controls/RecordingOpener.h>
#include <notifications/NotificationWindow.h>

#include <optional>

namespace
{
    using Entry = orrel::NotificationList::NotificationEntry;
    using testing_support::clickOn;
    using testing_support::coloursNear;
    using testing_support::mouseEvent;
    using testing_support::paintComponent;
    using testing_support::pumpMessages;

    // Has to stay longer than the popup's fades: the on-screen test expects full opacity after one
    // such wait.
    constexpr int longerThanAFade = 200;

    /** A plug-in window with the popup over it, set up as the window does:
        the overlay hidden over the whole area, hanging from the notifications
        button. */
    struct NotificationPopupTest : ::testing::Test
        , testing_support::NotificationsButtonWindow
    {
        // The popup covers the window from its origin, so the anchor and all expected positions
        // below are the same in both components' coordinates. addChildComponent leaves it hidden
        // until showPopup.
        NotificationPopupTest()
        {
            window.addChildComponent (popup);
            popup.setBounds (window.getLocalBounds());
            popup.setAnchor (buttonX + 19, buttonY + 3);
        }

        // Clearing first makes row i carry "Title i". The popup is not shown here, so a test can
        // add rows of its own or watch the fade from its start.
        void fill (int rows)
        {
            popup.clearNotifications();

            for (int i = 0; i < rows; ++i)
                popup.addNotification ("Title " + juce::String (i), "Text " + juce::String (i), "https://www.velmora.audio/" + juce::String (i), "news");
        }

        void open (int rows)
        {
            fill (rows);
            popup.showPopup();
            pumpMessages (longerThanAFade);
        }

        // The entry is dereferenced unchecked, so the index must belong to an existing row.
        Entry& row (int index) { return *popup.getList().getEntry (index); }

        // Built after the window in the base class and destroyed before it, so the popup leaves
        // its parent while that still exists.
        orrel::NotificationWindow popup;
        testing_support::RecordingOpener opener;
    };
}

TEST_F (NotificationPopupTest, SizedByItsNumberOfRows)
{
    struct Case
    {
        int rows;
        float drawnWidth, drawnHeight;
        int viewportHeight;
        bool scrollBar;
    };

    // A row is 64 high and between one and two rows are shown, so an empty list is as tall as one
    // row and seven rows are as tall as two. The drawn height is the shown rows plus 1 (129 for
    // two), the viewport's is the rows minus 6 (122). From three rows on, the scroll bar adds 10
    // to the drawn width.
    const Case cases[] {
        { 0, 289.0f, 65.0f, 58, false },
        { 1, 289.0f, 65.0f, 58, false },
        { 2, 289.0f, 129.0f, 122, false },
        { 3, 299.0f, 129.0f, 122, true },
        { 7, 299.0f, 129.0f, 122, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rows);
        // The same popup is refilled and shown again for each case, so its size has to follow the
        // new number of rows.
        open (c.rows);

        // Its right edge at the anchor, its top 24 pixels below it.
        constexpr int popupX = buttonX + 19 - 300, popupY = buttonY + 3 + 24;
        // The left edge is always 300 left of the anchor. The drawn area therefore ends at popupX
        // + 289.5 without a scroll bar and at popupX + 299.5 with one.
        EXPECT_EQ (popup.getPopupArea(), juce::Rectangle<float> (popupX + 0.5f, popupY + 0.5f, c.drawnWidth, c.drawnHeight));

        auto& viewport = popup.getViewport();
        EXPECT_EQ (viewport.getBounds(), juce::Rectangle<int> (popupX + 4, popupY + 4, 294, c.viewportHeight));
        EXPECT_EQ (viewport.isVerticalScrollBarShown(), c.scrollBar);
        EXPECT_FALSE (viewport.isHorizontalScrollBarShown());
        EXPECT_EQ (viewport.getScrollBarThickness(), 12);
        EXPECT_EQ (viewport.getViewedComponent(), &popup.getList());
        EXPECT_EQ (viewport.getViewPositionY(), 0);

        auto& list = popup.getList();
        // The width is the viewport's 294 less the 12 of the scroll bar, and that room is kept
        // even when no bar is shown. Seven rows make the list 448 high.
        EXPECT_EQ (list.getBounds(), juce::Rectangle<int> (0, 0, 282, 64 * c.rows));

        for (int i = 0; i < c.rows; ++i)
        {
            EXPECT_EQ (row (i).getBounds(), juce::Rectangle<int> (0, 64 * i, 282, 64));
            EXPECT_EQ (row (i).isLastRow(), i == c.rows - 1) << "row " << i;
        }
    }
}

TEST_F (NotificationPopupTest, EveryRowButTheLastHasASeparator)
{
    open (1);

    // Paints one row and looks at a strip two pixels high, y 60 and 61 in a row of 64. A level of
    // 255 means that nothing dark was drawn there.
    const auto separatorLevel = [this] (int index) {
        auto& entry = row (index);
        const auto image = paintComponent (entry);
        return testing_support::darkestLevel (image, { 0, entry.getHeight() - 4, entry.getWidth(), 2 });
    };

    EXPECT_EQ (separatorLevel (0), 255);

    // Added while the popup is open: the first row is no longer the last and must gain its
    // separator without being shown again.
    popup.addNotification ("Another", "one", "#", "news");
    EXPECT_LT (separatorLevel (0), 160);
    EXPECT_EQ (separatorLevel (1), 255);
}

TEST_F (NotificationPopupTest, TheIconFollowsTheKindMarkers)
{
    struct Case
    {
        const char* kind;
        float viewBoxWidth; // 512 download, 496 face, 576 newspaper
    };

    // A marker counts anywhere in the kind, but only in lower case. With both present the download
    // icon wins, even though "vl-hey" comes first in the text. Any other kind, the empty one
    // included, gets the newspaper.
    const Case cases[] {
        { "vl-upd-220", 512.0f },
        { "vl-hey", 496.0f },
        { "hello vl-hey and vl-upd", 512.0f },
        { "VL-UPD", 576.0f },
        { "news", 576.0f },
        { "", 576.0f },
    };

    // The list is emptied only once. Rows pile up in the loop, so the newest is the last one, and
    // row 0 keeps the download icon for the colour check at the end.
    fill (0);

    for (const auto& c : cases)
    {
        popup.addNotification ("Title", "Text", "#", c.kind);
        const auto& entry = row (popup.getList().getNumEntries() - 1);

        const auto* icon = dynamic_cast<const juce::DrawableComposite*> (entry.getIcon());
        ASSERT_NE (icon, nullptr) << c.kind;
        EXPECT_EQ (icon->getContentArea().getWidth(), c.viewBoxWidth) << c.kind;
        EXPECT_EQ (icon->getParentComponent(), &entry);

        // Fitted into (5, 5, 15, 15) keeping its shape, centred.
        const auto fitted = icon->getDrawableBounds().transformedBy (icon->getTransform());
        // The transform takes the drawing from its own coordinates to the row's. The box allows
        // 0.1 on each side for rounding, and the centre is 5 + 7.5 = 12.5.
        EXPECT_TRUE (juce::Rectangle<float> (4.9f, 4.9f, 15.2f, 15.2f).contains (fitted)) << c.kind;
        EXPECT_NEAR (fitted.getCentreX(), 12.5f, 0.01f) << c.kind;
        EXPECT_NEAR (fitted.getCentreY(), 12.5f, 0.01f) << c.kind;
    }

    // Drawn in the ink colour rather than black.
    const auto image = paintComponent (row (0));
    // 0x20 is the level of each channel in the ink 0xff202020; an icon left black would give 0.
    EXPECT_EQ (testing_support::darkestLevel (image, { 5, 5, 15, 15 }), 0x20);
}

TEST_F (NotificationPopupTest, TitleAndTextInTheEmbeddedFaces)
{
    open (1);
    const auto& content = row (0).getContent();

    EXPECT_EQ (content.getText(), "Title 0\nText 0\n");
    ASSERT_EQ (content.getNumAttributes(), 2);

    const auto& title = content.getAttribute (0);
    const auto& text = content.getAttribute (1);
    // "Title 0" has 7 characters and its line end makes 8, so the text's attribute starts on the
    // second line.
    EXPECT_EQ (title.range, juce::Range<int> (0, 8));
    // Compares typeface pointers, so a look-alike font found on the system would not pass.
    EXPECT_EQ (title.font.getTypefacePtr(), orrel::OrrelLookAndFeel::getBoldTypeface());
    EXPECT_EQ (text.font.getTypefacePtr(), orrel::OrrelLookAndFeel::getRegularTypeface());

    for (const auto* attribute : { &title, &text })
    {
        EXPECT_EQ (attribute->font.getHeight(), 14.0f);
        EXPECT_EQ (attribute->colour, juce::Colour (0xff202020));
    }

    EXPECT_EQ (content.getJustification(), juce::Justification (juce::Justification::left));
    EXPECT_EQ (content.getWordWrap(), juce::AttributedString::byWord);

    // Also in a list that no window of the product holds.
    orrel::NotificationList lone;
    // This list has no parent to inherit a look and feel from, so the entry has to find the
    // embedded typefaces by itself.
    lone.addEntry ("Title", "Text", "#", "news");
    EXPECT_EQ (lone.getEntry (0)->getContent().getAttribute (0).font.getTypefacePtr(), orrel::OrrelLookAndFeel::getBoldTypeface());
    EXPECT_EQ (lone.getEntry (0)->getContent().getAttribute (1).font.getTypefacePtr(), orrel::OrrelLookAndFeel::getRegularTypeface());
}

TEST_F (NotificationPopupTest, OnlyARealLinkIsClickable)
{
    fill (0);
    popup.addNotification ("Update", "Get it", "https://www.velmora.audio/account/?source=pni", "vl-upd");
    popup.addNotification ("Placeholder", "Nothing to open", "#", "news");
    popup.addNotification ("Empty", "Nothing to open", "", "news");
    popup.showPopup();
    pumpMessages (longerThanAFade);

    // The cursor shows which rows are clickable: neither "#" nor an empty link counts as a link.
    EXPECT_EQ (row (0).getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    EXPECT_EQ (row (1).getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    EXPECT_EQ (row (2).getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));

    // Any button opens the link, and the popup stays open.
    for (const auto mouseButton : { juce::ModifierKeys::leftButtonModifier, juce::ModifierKeys::rightButtonModifier, juce::ModifierKeys::middleButtonModifier })
        row (0).mouseDown (mouseEvent (row (0), { 100.0f, 30.0f }, mouseButton));

    // One entry for each of the three buttons, so repeated clicks on a row are not merged.
    EXPECT_EQ (opener.links, juce::StringArray ({ "https://www.velmora.audio/account/?source=pni", "https://www.velmora.audio/account/?source=pni", "https://www.velmora.audio/account/?source=pni" }));
    EXPECT_TRUE (popup.isVisible());

    row (1).mouseDown (clickOn (row (1)));
    row (2).mouseDown (clickOn (row (2)));
    // Still the three from before: the last two clicks passed nothing to the opener.
    EXPECT_EQ (opener.links.size(), 3);
}

TEST_F (NotificationPopupTest, ClicksOffTheRowsReachTheOverlay)
{
    open (3);
    const auto viewport = popup.getViewport().getBounds();

    // A row and the scroll bar take their own clicks.
    EXPECT_EQ (popup.getComponentAt (viewport.getPosition() + juce::Point<int> (100, 30)), &row (0));
    // Five pixels in from the right edge falls inside the scroll bar, which is 12 wide.
    auto* scrollBar = popup.getComponentAt (viewport.getTopRight() + juce::Point<int> (-5, 30));
    EXPECT_NE (dynamic_cast<juce::ScrollBar*> (scrollBar), nullptr);

    // Everything else is the overlay's, the empty viewport of an empty list too.
    EXPECT_EQ (popup.getComponentAt (juce::Point<int> (10, 300)), &popup);
    // The viewport starts 4 pixels inside the popup, so this point is on the popup's own frame,
    // where a click also counts as one on the overlay.
    EXPECT_EQ (popup.getComponentAt (viewport.getPosition() - juce::Point<int> (2, 2)), &popup);

    // The list now has no height, and the viewport must let the hit through to the overlay instead
    // of taking it.
    open (0);
    EXPECT_EQ (popup.getComponentAt (popup.getViewport().getBounds().getCentre()), &popup);

    // Off screen, a click hides it at once.
    popup.mouseDown (mouseEvent (popup, { 10.0f, 300.0f }, juce::ModifierKeys::leftButtonModifier));
    EXPECT_FALSE (popup.isVisible());

    // The rows stay until the next clear.
    EXPECT_EQ (popup.getList().getNumEntries(), 0);
    // Repeats the click with rows present, since the empty list above could not show whether
    // hiding removes them.
    open (2);
    popup.mouseDown (mouseEvent (popup, { 10.0f, 300.0f }, juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (popup.getList().getNumEntries(), 2);
}

TEST_F (NotificationPopupTest, DimsTheWindowAndDrawsTheRoundedPopup)
{
    open (1);
    // Keeps the overlay above siblings that are added to the window later.
    EXPECT_TRUE (popup.isAlwaysOnTop());

    const auto image = paintComponent (popup);
    const auto area = popup.getPopupArea();

    // Black at an alpha of 0x73, about 45 percent, far from the popup itself.
    EXPECT_TRUE (coloursNear (image.getPixelAt (10, 300), 0x73000000));
    // Inside the popup's rim, beside the viewport.
    const auto rim = juce::Point<int> ((int) area.getX() + 2, (int) area.getCentreY());
    // Two pixels in from the left edge, before the viewport begins, and at mid-height, away from
    // the corners. The popup's fill is itself translucent, so the expected colour is that fill
    // laid over the dimming.
    EXPECT_TRUE (coloursNear (image.getPixelAt (rim.x, rim.y), juce::Colour (0x73000000).overlaidWith (juce::Colour (0xf2d2d2d2)).getARGB(), 3));
    // The rounded corner leaves the dimming alone.
    EXPECT_TRUE (coloursNear (image.getPixelAt ((int) area.getX() + 1, (int) area.getY() + 1), 0x73000000, 12));
}

TEST_F (NotificationPopupTest, ARowLightsUpUnderTheMouse)
{
    open (1);
    auto& entry = row (0);
    const juce::Point<int> clear { 270, 50 }; // right of the text, above the separator

    // The handlers are called directly, so the result does not depend on where the real pointer
    // is.
    entry.mouseEnter (clickOn (entry));
    EXPECT_TRUE (coloursNear (paintComponent (entry).getPixelAt (clear.x, clear.y), 0xf2d5d5d5));

    entry.mouseExit (clickOn (entry));
    // Without the mouse the row paints no background, and the popup's fill shows through.
    EXPECT_EQ (paintComponent (entry).getPixelAt (clear.x, clear.y).getAlpha(), 0);
}

//==============================================================================
namespace
{
    /** The same window on the desktop, where the fades really run. */
    struct OnScreenNotificationPopup : NotificationPopupTest
    {
        void SetUp() override
        {
            // Skipping in SetUp also keeps the test body from running, so no test meets an empty
            // onScreen.
            if (! testing_support::hasDisplay())
                GTEST_SKIP() << "needs a display";

            onScreen.emplace (window);
        }

        // Optional so that the window goes on the desktop in SetUp, after the display check, and
        // not while the fixture is being constructed.
        std::optional<testing_support::ScopedDesktopWindow> onScreen;
    };
}

TEST_F (OnScreenNotificationPopup, FadesInAndClosesAtAClickOnTheDimmedArea)
{
    // Fills and shows separately, because open would pump messages until the fade was over and the
    // low alpha could not be seen.
    fill (2);
    popup.showPopup();
    EXPECT_TRUE (popup.isVisible());
    EXPECT_LT (popup.getAlpha(), 1.0f);

    pumpMessages (longerThanAFade);
    // isShowing also needs every parent to be visible and on the desktop, which isVisible does not
    // tell.
    ASSERT_TRUE (popup.isShowing());
    EXPECT_EQ (popup.getAlpha(), 1.0f);

    // A row keeps it open.
    row (0).mouseDown (clickOn (row (0)));
    EXPECT_TRUE (popup.isVisible());
    EXPECT_EQ (opener.links.size(), 1);

    // The dimmed area closes it: it hides at once while a picture of it fades.
    popup.mouseDown (mouseEvent (popup, { 10.0f, 300.0f }, juce::ModifierKeys::leftButtonModifier));
    EXPECT_FALSE (popup.isVisible());
    pumpMessages (longerThanAFade);
    // The hidden popup is still a child and is one of the three. A picture left over from the fade
    // would make four.
    EXPECT_EQ (window.getNumChildComponents(), 3) << "the fading picture has gone";

    // And it opens again.
    popup.showPopup();
    pumpMessages (longerThanAFade);
    EXPECT_TRUE (popup.isShowing());
    // Closing must not leave the popup transparent: a second showing reaches full opacity like the
    // first.
    EXPECT_EQ (popup.getAlpha(), 1.0f);
}
