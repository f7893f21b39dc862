#pragma once

#include "WindowLayout.h"

#include <controls/OrrelBubble.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The about panel: a light rounded box in the middle of the plug-in window
    with the logo, the product name, the version line, three credits and the
    maker's notice.

    The window adds it hidden, covering the whole window, and keeps it for its
    whole life; show() fades it in. A click outside the logo band fades it out
    again. Clicks on the logo band are counted, and some counts bring up a
    small bubble or change its text.

    Its texts take their colour and bold face from the look-and-feel of the
    window it sits in.
*/
class AboutWindow : public juce::Component
{
public:
    AboutWindow();
    ~AboutWindow() override;

    /** Lays the panel out afresh and fades it in, with the click counts back
        at zero and the bubble hidden. */
    void show();

    /** Places the logo, the labels and the bubble inside the box. */
    void layoutContent();

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    bool isInLogoBand (juce::Point<int> position) const;
    void logoClicked();

    std::unique_ptr<juce::Drawable> logo;
    juce::Label nameLabel;
    juce::Label versionLabel;
    std::array<juce::Label, 3> creditHeadingLabels;
    std::array<juce::Label, 3> creditLineLabels;
    juce::Label noticeLabel;
    orrel::OrrelBubble bubble { 0.99f };
    juce::ComponentAnimator animator;

    int boxWidth = layout::about::boxWidth;
    int boxHeight = layout::about::boxHeight;
    int boxX = 1;
    int boxY = 1;

    int closeClickCount = 0;
    int closeClickThreshold = 1;
    int logoClickCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutWindow)
};
