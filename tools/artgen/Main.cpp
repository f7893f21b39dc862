// Draws every picture and icon of the plug-in and writes them into a checkout
// of the repository: PNGs into resources/images, SVGs into resources/icons and
// a contact sheet into docs. The output depends only on this program and the
// fonts, so running it again gives the same files.

#include "Artwork.h"
#include "ContactSheet.h"

#include <iostream>

namespace
{
    bool writePng (const juce::Image& image, const juce::File& file)
    {
        // An existing folder counts as success, so this only fails when the folder is absent and
        // can't be made.
        if (! file.getParentDirectory().createDirectory())
            return false;

        juce::FileOutputStream stream (file);

        // The stream opens an existing file positioned at its end. It has to go back to the start
        // before truncating, because truncate() cuts at the current position; otherwise the new
        // picture would follow the old one.
        if (! stream.openedOk() || ! stream.setPosition (0) || stream.truncate().failed())
            return false;

        juce::PNGImageFormat png;
        return png.writeImageToStream (image, stream);
    }

    bool writeText (const juce::String& text, const juce::File& file)
    {
        return file.getParentDirectory().createDirectory() && file.replaceWithText (text);
    }
}

int main (int argc, char* argv[])
{
    // The program's own name counts as the first argument. Wrong usage returns 2, and the failures
    // further down return 1.
    if (argc != 2)
    {
        std::cerr << "Usage: Driftwell2ArtGen <repository folder>\n";
        return 2;
    }

    // A relative argument is resolved against the working directory, and an absolute path is taken
    // as it is.
    const auto repository = juce::File::getCurrentWorkingDirectory().getChildFile (juce::String (juce::CharPointer_UTF8 (argv[1])));
    const auto resources = repository.getChildFile ("resources");

    // Stops a mistyped path before anything is written. Only resources has to exist; the writers
    // create the folders below it, and docs, when needed.
    if (! resources.isDirectory())
    {
        std::cerr << "No resources folder in " << repository.getFullPathName() << "\n";
        return 1;
    }

    const auto fonts = Fonts::load (juce::File (DRIFTWELL2_FONT_DIR));

    if (! fonts.isValid())
    {
        std::cerr << "The Open Sans faces could not be read from " << DRIFTWELL2_FONT_DIR << "\n";
        return 1;
    }

    const auto art = Artwork::draw (fonts);
    auto failures = 0;

    // Counts a failed file and carries on, so one run reports every file that could not be
    // written. A single failure is enough for exit code 1.
    const auto report = [&failures] (bool written, const juce::File& file) {
        if (! written)
        {
            std::cerr << "Could not write " << file.getFullPathName() << "\n";
            ++failures;
        }
    };

    for (auto& [name, image] : art.images)
    {
        const auto file = resources.getChildFile ("images").getChildFile (name + ".png");
        report (writePng (image, file), file);
    }

    for (auto& icon : art.icons)
    {
        const auto file = resources.getChildFile ("icons").getChildFile (icon.name + ".svg");
        report (writeText (icon.toSvg(), file), file);
    }

    const auto sheet = repository.getChildFile ("docs").getChildFile ("contact-sheet.png");
    report (writePng (drawContactSheet (art, fonts), sheet), sheet);

    std::cout << art.images.size() << " pictures, " << art.icons.size() << " icons and the contact sheet written under "
              << repository.getFullPathName() << "\n";
    return failures == 0 ? 0 : 1;
}
