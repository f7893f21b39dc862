/*
 * Lays out, paints and runs a click-driven panel with a box centred in it. The layout first
 * computes boxX and boxY, and the children, the painted box and the hit test for the logo band
 * then work from these two values. Opening the panel repeats the layout and clears the click
 * counts. Clicks arrive at one handler, from the panel itself and from the bubble it listens to.
 */
#include "AboutWindow.h"

#include "ProductLogo.h"
#include "WindowTexts.h"

#include <controls/Fades.h>
#include <controls/PopupBox.h>
#include <core/Constants.h>

#include <utility>

namespace
{
    constexpr int fadeMilliseconds = 35;

    /** The bubble's text until the logo has been clicked a few more times. */
    constexpr const char* bubbleText = "You are uncommonly curious!";

    juce::String versionLine()
    {
        using namespace windowTexts;
        return aboutVersionPrefix.toString() + driftwell::versionText + aboutVersionInfix.toString() + aboutBuildTag.toString() + ")";
    }
}

//==============================================================================
AboutWindow::AboutWindow()
{
    // In front of the window's controls, whatever is added after it.
    setAlwaysOnTop (true);
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::show()
{
    // Run even when the size is unchanged: the layout makes the logo anew in the label text colour
    // now in force and puts the bubble's first text back, which earlier clicks may have changed.
    resized();
    animator.fadeIn (this, fadeMilliseconds);

    closeClickThreshold = 1;
    logoClickCount = 0;
    closeClickCount = 0;

    bubble.fadeOut();
}

void AboutWindow::resized()
{
    // Integer division drops a half pixel: 301 spare pixels put the box at 150. Both values must
    // be set before layoutContent(), which offsets the children by them.
    boxX = (getWidth() - boxWidth) / 2;
    boxY = (getHeight() - boxHeight) / 2;
    layoutContent();
}

void AboutWindow::layoutContent()
{
    using namespace layout::about;

    // A logo that does not decode leaves the band empty; the texts still show.
    logo = makeProductLogo (findColour (juce::Label::textColourId));

    if (logo != nullptr)
    {
        // Replacing the old logo deletes it, and a deleted component leaves its parent, so
        // repeated layouts do not pile up logos. A Drawable lets clicks through, so those on the
        // logo reach mouseDown().
        addAndMakeVisible (*logo);

        if (boxWidth > 0)
            logo->setTransformToFit ({ (float) boxX, (float) (boxY + logoBandTop), (float) boxWidth, (float) logoBandHeight },
                                     juce::RectanglePlacement::centred);
    }

    const auto place = [this] (juce::Label& label, const Row& row, int rowY, const juce::String& text) {
        addAndMakeVisible (label);
        label.setJustificationType (juce::Justification::centred);
        label.setBounds (boxX, boxY + rowY, boxWidth, row.height);
        label.setFont (juce::Font (row.fontHeight, row.bold ? juce::Font::bold : juce::Font::plain));
        label.setText (text, juce::dontSendNotification);

        // Clicks on the texts are clicks on the panel.
        label.setInterceptsMouseClicks (false, false);
    };

    place (nameLabel, nameRow, nameRow.y, driftwell::productName);
    place (versionLabel, versionRow, versionRow.y, versionLine());

    const std::array<juce::String, credits> headings { windowTexts::aboutFirstCreditHeading.toString(),
                                                       windowTexts::aboutSecondCreditHeading.toString(),
                                                       windowTexts::aboutThirdCreditHeading.toString() };
    const std::array<juce::String, credits> lines { windowTexts::aboutFirstCreditLine.toString(),
                                                    windowTexts::aboutSecondCreditLine.toString(),
                                                    windowTexts::aboutThirdCreditLine.toString() };

    // The header fixes both label arrays at three, so credits must not grow without them. The
    // third credit, i = 2, sits two spacings below the first.
    for (size_t i = 0; i < (size_t) credits; ++i)
    {
        const auto offset = (int) i * creditSpacing;
        place (creditHeadingLabels[i], creditHeadingRow, creditHeadingRow.y + offset, headings[i]);
        place (creditLineLabels[i], creditLineRow, creditLineRow.y + offset, lines[i]);
    }

    place (noticeLabel, noticeRow, noticeRow.y, windowTexts::aboutNotice);

    addChildComponent (bubble);
    bubble.setBounds (layout::about::bubble.translated (boxX, boxY));
    bubble.setText (bubbleText);
    bubble.setFont (juce::Font (bubbleFontHeight));

    // A click on the bubble reaches the panel too, which then leaves itself open.
    bubble.addMouseListener (this, true);
}

void AboutWindow::paint (juce::Graphics& g)
{
    orrel::paintPopupBox (g, *this, juce::Rectangle<int> (boxX + 1, boxY + 1, boxWidth - 2, boxHeight - 2).toFloat());
}

void AboutWindow::mouseDown (const juce::MouseEvent& e)
{
    // Tested first, so a click where the bubble overlaps the band counts as a logo click. Events
    // from the bubble carry its own coordinates, hence the conversion.
    if (isInLogoBand (e.getEventRelativeTo (this).getPosition()))
    {
        ++logoClickCount;
        logoClicked();
        return;
    }

    if (e.eventComponent == &bubble)
    {
        bubble.fadeOut();
        return;
    }

    // A panel that is still fully transparent, at the very start of its
    // fade-in, stays.
    if (++closeClickCount >= closeClickThreshold)
        orrel::fadeOutAndHide (animator, *this, fadeMilliseconds);
}

bool AboutWindow::isInLogoBand (juce::Point<int> position) const
{
    // Both edges of the band count.
    const auto top = boxY + layout::about::logoBandTop;

    return position.x >= boxX && position.x <= boxX + boxWidth
           && position.y >= top && position.y <= top + layout::about::logoBandHeight;
}

void AboutWindow::logoClicked()
{
    // The bubble's text from each of these counts on.
    static constexpr std::pair<int, const char*> bubbleTexts[] {
        { 6, "Look behind you,\na Three-Headed Monkey!" },
        { 8, "Banana Hammock." },
        { 10, "What happens if you\nclick it 42 times?" },
        { 38, "The answer is..." },
        { 42, "42" },
    };

    // An exact match, so a bubble dismissed after the fourth click is not faded in again until
    // show() has reset the count. The texts match exactly too: clicks 7 and 9 change nothing.
    if (logoClickCount == 4)
        bubble.fadeIn();

    for (const auto& [count, text] : bubbleTexts)
        if (count == logoClickCount)
            bubble.setText (text);
}
