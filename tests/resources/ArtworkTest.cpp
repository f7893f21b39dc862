/*
 * Checks the artwork embedded in the plug-in against two tables, one of pictures with their size
 * and frame count and one of icons with their view box. Most tests load table entries by name; one
 * goes the other way, from the embedded list to the tables, so that nothing embedded as _png or
 * _svg escapes the rest. A missing resource gives an empty result from the loaders, which the size
 * test and the icon test report as a failure.
 */
#include <Driftwell2Resources.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace
{
    struct Picture
    {
        const char* resource;
        int width;
        int height;
        // For a filmstrip, the number of equal frames stacked from top to bottom, one for each
        // step of the control: knob_png is 4940 high with 65 frames, so each frame is 76 high.
        int frames; // 1 for a single picture
    };

    // Every picture the plug-in decodes, at the size its control expects. The
    // top-bar button pictures are twice the size they are shown at.
    const Picture pictures[] = {
        { "background_png", 700, 340, 1 },
        { "knob_png", 75, 4940, 65 },
        { "tempo_knob_png", 75, 1064, 14 },
        { "stages_knob_png", 75, 2432, 32 },
        { "mix_fader_png", 34, 10920, 65 },
        { "prev_preset_normal_png", 42, 24, 1 },
        { "prev_preset_down_png", 42, 24, 1 },
        { "next_preset_normal_png", 42, 24, 1 },
        { "next_preset_down_png", 42, 24, 1 },
        { "save_normal_png", 62, 50, 1 },
        { "save_down_png", 62, 50, 1 },
        { "delete_normal_png", 62, 50, 1 },
        { "delete_down_png", 62, 50, 1 },
        { "randomizer_normal_png", 62, 50, 1 },
        { "randomizer_down_png", 62, 50, 1 },
        { "notifications_normal_png", 40, 40, 1 },
        { "notifications_down_png", 40, 40, 1 },
        { "options_normal_png", 40, 40, 1 },
        { "options_down_png", 40, 40, 1 },
        { "bypass_normal_png", 40, 40, 1 },
        { "bypass_down_png", 40, 40, 1 },
        { "invert_normal_png", 52, 43, 1 },
        { "invert_down_png", 52, 43, 1 },
        { "sync_normal_png", 52, 43, 1 },
        { "sync_down_png", 52, 43, 1 },
        { "page_left_normal_png", 50, 37, 1 },
        { "page_left_down_png", 50, 37, 1 },
        { "page_right_normal_png", 50, 37, 1 },
        { "page_right_down_png", 50, 37, 1 },
        { "page_linked_normal_png", 49, 34, 1 },
        { "page_linked_down_png", 49, 34, 1 },
        { "padlock_png", 64, 64, 1 },
    };

    struct Icon
    {
        const char* resource;
        float width;
        float height;
    };

    // Every icon, with the view box its users fit it from.
    const Icon icons[] = {
        { "logo_svg", 1500.0f, 1500.0f },
        { "corner_svg", 512.0f, 512.0f },
        { "padlock_closed_svg", 448.0f, 512.0f },
        { "padlock_open_svg", 448.0f, 512.0f },
        { "link_discord_svg", 512.0f, 512.0f },
        { "link_instagram_svg", 512.0f, 512.0f },
        { "link_bluesky_svg", 512.0f, 512.0f },
        { "link_facebook_svg", 512.0f, 512.0f },
        { "link_youtube_svg", 512.0f, 512.0f },
        { "notify_download_svg", 512.0f, 512.0f },
        { "notify_face_svg", 496.0f, 512.0f },
        { "notify_news_svg", 576.0f, 512.0f },
    };

    // An unknown name and data that cannot be decoded both give an invalid image, of size 0 by 0,
    // for the caller to check.
    juce::Image decode (const char* resource)
    {
        int size = 0;
        const auto* data = DriftwellResources::getNamedResource (resource, size);
        return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
    }

    std::unique_ptr<juce::Drawable> parse (const char* resource)
    {
        int size = 0;
        const auto* data = DriftwellResources::getNamedResource (resource, size);
        return data == nullptr ? nullptr : juce::Drawable::createFromImageData (data, (size_t) size);
    }

    // Images of different sizes count as different. Two that failed to decode are both 0 by 0 and
    // count as the same, which the callers report as a failure.
    bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds())
            return false;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;

        return true;
    }

    bool drawsOnlyIn (const juce::Drawable& drawable, juce::Colour colour)
    {
        // Starts fully transparent, so pixels the icon does not touch have alpha 0 and are passed
        // over below. The inner block ends the Graphics before the pixels are read.
        juce::Image image (juce::Image::ARGB, 64, 64, true);
        {
            juce::Graphics g (image);
            drawable.drawWithin (g, image.getBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);
        }

        // Edge pixels are only partly covered; their colour is judged where
        // enough of it is there to tell.
        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);

                // Alpha is set to full before comparing, so a pixel three quarters covered with
                // red still matches opaque red.
                if (pixel.getAlpha() > 0x80 && pixel.withAlpha ((juce::uint8) 0xff) != colour)
                    return false;
            }
        }

        return true;
    }

    // Takes the table by reference to keep its length, and serves both tables because both entry
    // types have a resource member. The String on the left makes this a comparison of text and not
    // of pointers.
    template <typename Entry, size_t count>
    bool listed (const Entry (&table)[count], const juce::String& resource)
    {
        return std::any_of (std::begin (table), std::end (table), [&] (const Entry& entry) { return resource == entry.resource; });
    }
}

TEST (Artwork, EveryPictureDecodesAtItsSize)
{
    for (auto& picture : pictures)
    {
        SCOPED_TRACE (picture.resource);
        const auto image = decode (picture.resource);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), picture.width);
        EXPECT_EQ (image.getHeight(), picture.height);
    }
}

TEST (Artwork, EveryEmbeddedPictureAndIconIsChecked)
{
    // A picture or icon added, renamed or left over from an old name must be
    // entered in the tables above, or it goes into the plug-in untested.
    for (int index = 0; index < DriftwellResources::namedResourceListSize; ++index)
    {
        const juce::String resource (DriftwellResources::namedResourceList[index]);

        if (resource.endsWith ("_png"))
        {
            EXPECT_TRUE (listed (pictures, resource)) << resource;
        }
        else if (resource.endsWith ("_svg"))
        {
            EXPECT_TRUE (listed (icons, resource)) << resource;
        }
    }
}

TEST (Artwork, FilmstripsHoldWholeFramesThatChangeWithEveryStep)
{
    for (auto& picture : pictures)
    {
        if (picture.frames == 1)
            continue;

        SCOPED_TRACE (picture.resource);
        const auto strip = decode (picture.resource);
        ASSERT_EQ (strip.getHeight() % picture.frames, 0);

        // Each step of the control must show: no frame may repeat the one before it.
        const auto frameHeight = strip.getHeight() / picture.frames;
        // Frame 2 of knob_png, for example, starts at 2 * 76 = 152. The check for a remainder
        // comes first because the later frames would otherwise drift off their pictures.
        const auto frame = [&] (int index) { return strip.getClippedImage ({ 0, index * frameHeight, strip.getWidth(), frameHeight }); };

        // Starts at 1, as frame 0 has none before it. Only neighbours are compared, so the first
        // and the last frame may look alike.
        for (int index = 1; index < picture.frames; ++index)
            EXPECT_FALSE (samePixels (frame (index - 1), frame (index))) << "frame " << index;
    }
}

TEST (Artwork, DownImagesShowADifferentLookFromNormalOnes)
{
    for (auto& picture : pictures)
    {
        const juce::String normal (picture.resource);

        if (! normal.endsWith ("_normal_png"))
            continue;

        SCOPED_TRACE (picture.resource);
        const auto down = normal.replace ("_normal_png", "_down_png");
        // For save_normal_png this looks for save_down_png. The down picture must be in the table
        // as well, because only then does the decoding test check its size.
        ASSERT_TRUE (listed (pictures, down));
        EXPECT_FALSE (samePixels (decode (picture.resource), decode (down.toRawUTF8())));
    }
}

TEST (Artwork, BackgroundCoversTheWholeWindow)
{
    // The window is opaque and paints nothing under its background.
    const auto background = decode ("background_png");

    // The assertion ends the test at the first pixel that is not opaque; otherwise a bad picture
    // could report up to 700 * 340 = 238,000 failures.
    for (int y = 0; y < background.getHeight(); ++y)
        for (int x = 0; x < background.getWidth(); ++x)
            ASSERT_EQ (background.getPixelAt (x, y).getAlpha(), 0xff) << x << ", " << y;
}

TEST (Artwork, IconsParseWithTheirViewBoxesAndRecolourableBlack)
{
    for (auto& icon : icons)
    {
        SCOPED_TRACE (icon.resource);
        const auto drawable = parse (icon.resource);
        // For an icon that did not load, the cast of a null pointer gives null, so the check below
        // ends the test before anything uses it.
        auto* composite = dynamic_cast<juce::DrawableComposite*> (drawable.get());
        ASSERT_NE (composite, nullptr);

        const juce::Rectangle<float> viewBox (icon.width, icon.height);
        EXPECT_EQ (composite->getContentArea(), viewBox);

        const auto bounds = composite->getDrawableBounds();
        EXPECT_FALSE (bounds.isEmpty());
        // Shapes outside the view box could be cut off or run over their neighbours where a
        // control fits the icon by that box.
        EXPECT_TRUE (viewBox.contains (bounds));

        // The plug-in gives every icon its colour by replacing pure black, so
        // after the replacement nothing may be drawn in any other colour.
        ASSERT_TRUE (drawable->replaceColour (juce::Colours::black, juce::Colours::red));
        EXPECT_TRUE (drawsOnlyIn (*drawable, juce::Colours::red));
    }
}
