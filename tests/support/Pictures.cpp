/*
 * Renders components, compares colours and stores pictures as PNG files, with failed writes
 * reported through GoogleTest.
 */
#include "support/Pictures.h"

#include "foundation/services/Files.h"

#include <gtest/gtest.h>

namespace kerv::test
{

juce::Image render (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

// The largest channel difference decides: at a tolerance of 8, a red of 100 matches 108 but not
// 109.
bool isNear (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::max ({ std::abs (a.getAlpha() - b.getAlpha()), std::abs (a.getRed() - b.getRed()),
                       std::abs (a.getGreen() - b.getGreen()), std::abs (a.getBlue() - b.getBlue()) })
           <= tolerance;
}

void writePicture (const juce::Image& picture, const juce::File& file)
{
    // Encoded in memory first, so a failed encoding leaves the file untouched.
    juce::MemoryOutputStream png;
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (picture, png));
    ASSERT_TRUE (writeDocument ({ static_cast<const char*> (png.getData()), png.getDataSize() }, file));
}

void keepPicture (const juce::Image& picture, const juce::String& name)
{
    // Without the variable nothing is written. A relative folder starts at the working directory.
    if (const auto* folder = std::getenv ("VANTORIL_PICTURES"))
        writePicture (picture,
                      juce::File::getCurrentWorkingDirectory().getChildFile (folder).getChildFile (name + ".png"));
}

} // namespace kerv::test
