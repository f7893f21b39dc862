/*
 * Checks the waveform preview at two levels: the y values that rebuildPoints computes from shape
 * and phase, and the pixels that painting makes of them. Most tests set both fields and rebuild
 * through the fixture's show, then compare single points, whole arrays or ranges. The others cover
 * the state before any rebuild, boxes too small or too wide for the point array, and changes that
 * must leave the points alone. Points hold y values within the drawing area, with smaller numbers
 * higher up.
 */
#include <TestSupport.h>
#include <controls/PaintingSupport.h>
#include <editor/WaveformBox.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <new>

namespace
{
    using namespace testing_support;
    using Shape = WavetableLfo::ShapeCode;

    /** The plug-in window's waveform selector: 87 x 52, so the preview is 46
        pixels high and 75 points wide. */
    struct WaveformBoxTest : ::testing::Test
    {
        WaveformBoxTest()
        {
            box.setBounds (247, 90, 87, 52);

            for (const auto* text : { "Sine", "Triangle", "Square", "Ramp Up", "Ramp Down", "Random" })
                box.addItem (text, 0.0f);
        }

        // The reference is to the box's own array, which the next call overwrites, so a test that
        // compares two results has to copy the first.
        const std::array<float, WaveformBox::maxPoints>& show (int shape, float phase)
        {
            box.shape = shape;
            box.phase = phase;
            box.rebuildPoints();
            return box.getPoints();
        }

        WaveformBox box;
    };

    // This is (0 - 6) / 2, and a point that still has it has not been computed by a rebuild.
    constexpr float unset = -3.0f;
}

TEST (WaveformBox, StartsUnsetWithItsLabelHidden)
{
    WaveformBox box;
    EXPECT_EQ (box.shape, 0);
    EXPECT_FLOAT_EQ (box.phase, -1.0f) << "so the first refresh always rebuilds";
    EXPECT_TRUE (std::all_of (box.getPoints().begin(), box.getPoints().end(), [] (float y) { return y == unset; }))
        << "half of the height less 6, taken while the box is 0 high";

    box.setBounds (0, 0, 87, 52);
    box.setSelectedIndex (2, false, false);
    EXPECT_FALSE (box.valueLabel.isVisible());
    EXPECT_TRUE (box.valueLabel.getBounds().isEmpty()) << "never laid out";
    EXPECT_NE (box.getComponentEffect(), nullptr) << "the glow";
}

TEST_F (WaveformBoxTest, DrawsEachShapeAtItsPhase)
{
    // For the rising ramp, y is 46 less 46 times the position in the cycle: point 10 gives 46 - 46
    // * 10 / 75 = 39.867. At phase 0.5, point 37 sits at 0.993 and gives 0.307, while point 38
    // passes 1 and restarts at exactly 46, without carrying the remainder over.
    struct Case
    {
        int shape;
        float phase;
        int index;
        float y;
    };

    // y = 0 is the top of the drawing area, 46 its bottom; 75 points make a cycle.
    const Case cases[] {
        { Shape::sineCode, 0.0f, 0, 23.0f },
        { Shape::sineCode, 0.0f, 19, 0.005f }, // a quarter cycle is 18.75 points in
        { Shape::sineCode, 0.0f, 37, 22.037f },
        { Shape::sineCode, 0.0f, 56, 45.995f },
        { Shape::sineCode, 0.25f, 0, 0.0f },
        { Shape::sineCode, 0.5f, 0, 23.0f },
        { Shape::sineCode, 0.5f, 19, 45.995f },
        { Shape::triangleCode, 0.0f, 0, 23.0f },
        { Shape::triangleCode, 0.0f, 10, 10.861f }, // straight up to the corner
        { Shape::triangleCode, 0.25f, 0, 0.239f }, // the corner: 0.99 of the half-height
        { Shape::triangleCode, 0.75f, 0, 45.761f },
        { Shape::triangleCode, 0.5f, 10, 35.139f },
        { Shape::squareCode, 0.0f, 0, 0.0f },
        { Shape::squareCode, 0.0f, 37, 0.0f },
        { Shape::squareCode, 0.0f, 38, 46.0f },
        { Shape::squareCode, 0.0f, 74, 46.0f },
        { Shape::squareCode, 0.5f, 1, 46.0f },
        { Shape::squareCode, 0.5f, 38, 0.0f },
        { Shape::rampCode, 0.0f, 0, 46.0f },
        { Shape::rampCode, 0.0f, 10, 39.867f },
        { Shape::rampCode, 0.5f, 0, 23.0f }, // starts at half height
        { Shape::rampCode, 0.5f, 37, 0.307f },
        { Shape::rampCode, 0.5f, 38, 46.0f }, // wrapped round to the bottom
        { Shape::fallingRampCode, 0.0f, 0, 0.0f },
        { Shape::fallingRampCode, 0.0f, 10, 6.133f },
        { Shape::fallingRampCode, 0.5f, 0, 23.0f },
        { Shape::fallingRampCode, 0.5f, 38, 0.0f },
    };

    ASSERT_EQ (box.getNumPoints(), 75);

    for (const auto& [shape, phase, index, y] : cases)
        EXPECT_NEAR (show (shape, phase)[(size_t) index], y, 0.002f) << "shape " << shape << ", phase " << phase << ", point " << index;
}

TEST_F (WaveformBoxTest, SineAndTriangleStayWithinTheArea)
{
    for (const auto shape : { Shape::sineCode, Shape::triangleCode })
    {
        const auto& points = show (shape, 0.1f);
        // The names follow the numbers: the lowest y is the top of the drawing. Entries after the
        // first 75 are left out because they are not drawn.
        const auto [lowest, highest] = std::minmax_element (points.begin(), points.begin() + 75);
        EXPECT_GE (*lowest, 0.0f);
        EXPECT_LE (*highest, 46.0f);
    }
}

TEST_F (WaveformBoxTest, AnUnknownShapeKeepsThePoints)
{
    show (Shape::squareCode, 0.0f);
    // A copy of the whole array. The calls below also pass another phase, and a square rebuilt at
    // 0.3 would differ from it.
    const auto before = box.getPoints();

    for (const auto shape : { 5, 6, 8, -1 })
        EXPECT_EQ (show (shape, 0.3f), before) << "shape " << shape;
}

TEST_F (WaveformBoxTest, TheRandomShapeIsThreeFlatSteps)
{
    // The heights are random, so the rules are checked over several rebuilds rather than against
    // known values.
    for (int rebuild = 0; rebuild < 20; ++rebuild)
    {
        const auto& points = show (Shape::randomCode, 0.0f);

        for (const auto& [from, to] : { std::pair { 0, 25 }, std::pair { 25, 50 }, std::pair { 50, 75 } })
        {
            EXPECT_TRUE (std::all_of (points.begin() + from, points.begin() + to, [&] (float y) { return y == points[(size_t) from]; }))
                << "points " << from << " to " << to;

            EXPECT_GE (points[(size_t) from], 0.0f);
            EXPECT_LE (points[(size_t) from], 45.0f);
            EXPECT_EQ (points[(size_t) from], std::floor (points[(size_t) from])) << "whole pixels";
        }
    }
}

TEST_F (WaveformBoxTest, TheRandomShapesLastStepTakesThePointsLeftOver)
{
    // The step length is a third of the points, rounded down. With 77 points it is 25: the steps
    // start at 0, 25 and 50, and the last runs on to point 76.
    struct Case
    {
        int width, numPoints, stepLength;
    };

    // 12 pixels of margin: 1, 2 and 4 points leave one or two over.
    for (const auto [width, numPoints, stepLength] : { Case { 13, 1, 0 }, Case { 14, 2, 0 }, Case { 16, 4, 1 }, Case { 89, 77, 25 } })
    {
        box.setSize (width, 52);
        const auto& points = show (Shape::randomCode, 0.0f);
        ASSERT_EQ (box.getNumPoints(), numPoints);

        const auto last = points[(size_t) (numPoints - 1)];
        // A single point is compared with itself, as the index is held at 0.
        EXPECT_EQ (points[(size_t) juce::jmax (0, numPoints - 2)], last) << "width " << width;

        if (stepLength > 0)
        {
            EXPECT_EQ (points[(size_t) (2 * stepLength)], last) << "width " << width;
        }
    }
}

TEST_F (WaveformBoxTest, ABoxTooSmallToDrawInComputesNothing)
{
    struct Case
    {
        // Heights 4 and 6 leave -2 and 0 pixels to draw in, and widths 12 and 5 leave 0 and -7
        // points.
        int width, height;
    };

    // A ramp in a box under 6 pixels high has to return as well.
    for (const auto [width, height] : { Case { 87, 4 }, Case { 87, 6 }, Case { 12, 52 }, Case { 5, 52 }, Case { 0, 0 } })
    {
        for (const auto shape : { Shape::rampCode, Shape::fallingRampCode, Shape::randomCode, Shape::sineCode, Shape::squareCode })
        {
            // Each case needs a fresh box, since points from an earlier rebuild would stay and
            // hide the unset value.
            WaveformBox small;
            small.setSize (width, height);
            small.shape = shape;
            small.phase = 0.5f;
            small.rebuildPoints();

            EXPECT_EQ (small.getPoints()[0], unset) << width << " x " << height << ", shape " << shape;

            // Painting is checked for the boxes too narrow to hold a point. A box 0 wide has no
            // pixel to read.
            if (width > 0 && width <= 12)
            {
                EXPECT_EQ (paintComponent (small).getPixelAt (width / 2, height / 2).getAlpha(), 0) << "and draws nothing";
            }
        }
    }
}

TEST (WaveformBox, AWideBoxFillsNoMoreThanItsPoints)
{
    // The box sits in a buffer whose bytes after it are marked: a write past
    // its last point would change them.
    constexpr unsigned char mark = 0xa5;
    // At 700 wide the box has room for 688 points. The 188 beyond the 500 it holds would take 752
    // bytes, well inside this tail.
    constexpr size_t tail = 4096;
    alignas (WaveformBox) unsigned char storage[sizeof (WaveformBox) + tail];
    std::fill (std::begin (storage), std::end (storage), mark);

    // Placement new puts the box at the start of the marked storage, so the marks must be written
    // first and the destructor called by hand below.
    auto* box = new (storage) WaveformBox();
    box->setSize (700, 52);
    EXPECT_EQ (box->getNumPoints(), WaveformBox::maxPoints);

    for (const auto shape : { Shape::sineCode, Shape::triangleCode, Shape::squareCode, Shape::rampCode, Shape::fallingRampCode, Shape::randomCode })
    {
        box->shape = shape;
        box->phase = 0.0f;
        box->rebuildPoints();
        const auto& points = box->getPoints();

        if (shape == Shape::sineCode)
        {
            // The step follows the 500 points drawn: they make one whole cycle.
            EXPECT_NEAR (points[125], 0.0f, 0.01f);
            EXPECT_NEAR (points[375], 46.0f, 0.01f);
        }

        if (shape == Shape::randomCode)
        {
            // 500 / 3 is 166, so the third step starts at point 332. Its regular length ends at
            // 497, and points 498 and 499 are left over.
            EXPECT_EQ (points[497], points[332]) << "the third step";
            EXPECT_EQ (points[498], points[332]);
            EXPECT_EQ (points[499], points[332]);
        }
    }

    box->~WaveformBox();

    EXPECT_TRUE (std::all_of (storage + sizeof (WaveformBox), std::end (storage), [] (unsigned char b) { return b == mark; }))
        << "nothing was written past the box";
}

TEST_F (WaveformBoxTest, OnlyTheOwnerRebuildsThePoints)
{
    const auto drawn = show (Shape::rampCode, 0.2f);

    // None of these steps calls rebuildPoints, so the points stay those of the old size and phase
    // until the owner asks for new ones.
    box.setSize (200, 80);
    box.setVisible (false);
    box.setVisible (true);
    box.phase = 0.7f;
    EXPECT_EQ (box.getPoints(), drawn) << "not on resizing, hiding, showing or a new phase alone";
}

TEST_F (WaveformBoxTest, PaintsACyanLineWithAGlow)
{
    show (Shape::squareCode, 0.0f);
    // The drawing area starts 3 pixels below the box's top, so y values 0 and 46 come out at 3 and
    // 49.
    const auto painted = paintComponent (box);

    // The first half runs along y = 3, the second along y = 49.
    EXPECT_TRUE (coloursNear (painted.getPixelAt (20, 3), 0xff4abbcb, 0x20));
    EXPECT_TRUE (coloursNear (painted.getPixelAt (70, 49), 0xff4abbcb, 0x20));

    // The 1.5 pixel line covers rows 2 and 3; the glow fades out two rows further.
    const auto glow = painted.getPixelAt (20, 5);
    EXPECT_GT (glow.getAlpha(), 0);
    EXPECT_LT (glow.getAlpha(), 0xbf);
    // Alpha is forced to full so that the colour alone is compared, however far the glow has
    // faded.
    EXPECT_TRUE (coloursNear (glow.withAlpha ((juce::uint8) 0xff), 0xff4abbcb, 8));
    EXPECT_EQ (painted.getPixelAt (20, 7).getAlpha(), 0);

    EXPECT_EQ (painted.getPixelAt (20, 26).getAlpha(), 0) << "nothing between the lines";
    EXPECT_EQ (painted.getPixelAt (2, 26).getAlpha(), 0) << "nothing in the margin";
}

TEST_F (WaveformBoxTest, ShapeCodesAboveNineDrawNothing)
{
    show (Shape::squareCode, 0.0f);
    // The shape changes after the rebuild, so the square's points are still there and the empty
    // pixel comes from painting.
    box.shape = 10;
    const auto painted = paintComponent (box);
    EXPECT_EQ (painted.getPixelAt (20, 3).getAlpha(), 0);
}
