#pragma once

#include "editor/skin/SkinComp.h"

/** The arithmetic of drawing a comp. */
namespace kerv
{

/** The frame that a position, counted in frames, lies on. One that rounding left just short of a frame is on it. */
[[nodiscard]] double findWholeFrame (double position);

/** A picture of that size whose alpha says how much of the comp shows; null for an empty size. */
[[nodiscard]] juce::Image createClipMask (const SkinComp& comp, juce::Rectangle<int> size);

/** Stretches the comp's current frame over the area, blended with the next one if the comp interpolates. */
void drawCurrentFrame (juce::Graphics& g, SkinComp& comp, juce::Rectangle<int> area);

} // namespace kerv
