/*
 * Gathers the product name and the resources compiled into the binary into the one record that the
 * look-and-feel takes.
 */
#include "ProductLook.h"

#include "Constants.h"

#include <Driftwell2Resources.h>

namespace driftwell
{
    orrel::OrrelLookAndFeel::Product lookAndFeelProduct()
    {
        using Data = orrel::OrrelLookAndFeel::EmbeddedData;

        // The fields are filled by position, and both faces and the icon share the type Data, so
        // swapping them would still compile. The padlock PNG is decoded here; the SVGs pass as
        // text, closed before open.
        return { productName,
                 Data { DriftwellResources::OpenSansRegular_ttf, (size_t) DriftwellResources::OpenSansRegular_ttfSize },
                 Data { DriftwellResources::OpenSansBold_ttf, (size_t) DriftwellResources::OpenSansBold_ttfSize },
                 Data { DriftwellResources::corner_svg, (size_t) DriftwellResources::corner_svgSize },
                 orrel::LockArtwork { juce::ImageFileFormat::loadFrom (DriftwellResources::padlock_png, (size_t) DriftwellResources::padlock_pngSize),
                                      juce::String::fromUTF8 (DriftwellResources::padlock_closed_svg, DriftwellResources::padlock_closed_svgSize),
                                      juce::String::fromUTF8 (DriftwellResources::padlock_open_svg, DriftwellResources::padlock_open_svgSize) } };
    }
}
