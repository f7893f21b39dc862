#pragma once

#include <controls/ValueBox.h>
#include <core/dsp/WavetableLfo.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The LFO shape selector of one channel: a value box of the six shapes that
    shows, instead of the selected item's text, one cycle of the LFO's shape
    at the channel's phase as a thin cyan line with a soft glow.

    The owner fills the items, writes the shape code and the phase shown and
    then calls rebuildPoints and repaint; the box never recomputes by itself,
    not even when it is resized. Message thread only.
*/
class WaveformBox : public orrel::ValueBox
{
public:
    /** The most points a preview has, one per pixel column. */
    static constexpr int maxPoints = 500;

    WaveformBox();
    ~WaveformBox() override;

    /** Recomputes the preview from shape, phase and the current size, without
        allocating. A box too small to draw in (narrower than 13 or lower than
        7 pixels) keeps the points it has. */
    void rebuildPoints();

    /** The number of points the current width gives: one per pixel column
        from x = 6, leaving 6 pixels at each side, at most maxPoints. */
    int getNumPoints() const noexcept;

    /** The preview's y coordinates within the drawing area, which starts 3
        pixels below the top. */
    const std::array<float, maxPoints>& getPoints() const noexcept { return points; }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The engine's code of the shape shown (WavetableLfo::ShapeCode), not
        the item index. */
    int shape = WavetableLfo::sineCode;
    /** The phase offset shown, 0 to 1; unset until the owner's first refresh,
        which therefore always rebuilds. */
    float phase = -1.0f;

private:
    juce::GlowEffect glow;
    juce::Random levels { juce::Time::currentTimeMillis() };
    std::array<float, maxPoints> points;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformBox)
};
