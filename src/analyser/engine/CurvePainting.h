#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace kerv
{

/** Paints a curve of one height per pixel, as filling or stroking a juce::Path through them would.

    A noisy spectrum crosses each row of pixels hundreds of times, and a path has to sort all those crossings. These
    draw rectangles instead, which cost little in software and in OpenGL alike. Heights outside the graph are clamped.
*/
void fillBelowCurve (juce::Graphics& g, std::span<const float> heights, int bottom, juce::Colour colour);

/** The thickness is at most one pixel. */
void strokeCurve (juce::Graphics& g, std::span<const float> heights, int bottom, juce::Colour colour, float thickness);

} // namespace kerv
