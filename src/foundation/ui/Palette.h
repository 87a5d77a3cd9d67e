#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the look: greys, white text and a single blue. */
namespace kerv::palette
{

inline const juce::Colour base { 0xff525150 };
inline const juce::Colour light = base.withMultipliedBrightness (2.0f);
inline const juce::Colour dark = base.withMultipliedBrightness (0.5f);

/** The veil over a disabled control. */
inline const juce::Colour darkTranslucent = dark.withAlpha (0.75f);

inline const juce::Colour black { 0xff000000 };

/** An icon under the mouse. */
inline const juce::Colour over = juce::Colour (0xff808080).withMultipliedBrightness (1.5f);

inline const juce::Colour highlight { 0xff6c96c4 };

/** The veil over a control under the mouse. */
inline const juce::Colour highlightTranslucent = highlight.withAlpha (0.2f);

inline const juce::Colour text { 0xffffffff };
inline const juce::Colour textDim = text.withMultipliedBrightness (0.75f);

} // namespace kerv::palette
