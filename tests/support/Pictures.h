#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv::test
{

/** The component as painted, children included. */
[[nodiscard]] juce::Image render (juce::Component& component);

/** Whether two colours differ by no more than the tolerance in any channel, alpha included. */
[[nodiscard]] bool isNear (juce::Colour a, juce::Colour b, int tolerance = 8);

/** Writes a PNG, along with its folders. */
void writePicture (const juce::Image& picture, const juce::File& file);

/** Keeps a picture for people to look at, when VANTORIL_PICTURES names a folder. */
void keepPicture (const juce::Image& picture, const juce::String& name);

} // namespace kerv::test
