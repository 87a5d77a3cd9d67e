#include "analyser/engine/CurvePainting.h"

namespace kerv
{
namespace
{

/** The heights that the curve passes through in one column of pixels. After its last point it drops to the bottom. */
juce::Range<float> getCrossing (std::span<const float> heights, size_t x, int bottom)
{
    const auto lowest = static_cast<float> (bottom);
    const auto getHeight = [&] (size_t i)
    { return i < heights.size() ? std::clamp (heights[i], 0.0f, lowest) : lowest; };

    return juce::Range<float>::between (getHeight (x), getHeight (x + 1));
}

/** Spreads an area of the colour, in square pixels, evenly over a part of one column. */
void shadeColumn (juce::Graphics& g, size_t x, juce::Range<float> part, float area, juce::Colour colour)
{
    if (part.isEmpty())
        return;

    g.setColour (colour.withMultipliedAlpha (std::min (area / part.getLength(), 1.0f)));
    g.fillRect (static_cast<float> (x), part.getStart(), 1.0f, part.getLength());
}

/** Fills the pixels that lie wholly below the curve, as slabs that are as wide as they can be: rows are much cheaper to
    fill than columns. */
void fillWholePixels (juce::Graphics& g, std::span<const float> heights, int bottom)
{
    // The top left corners of the slabs whose right end is not known yet. Each rests on the one before.
    std::vector<juce::Point<int>> open { { 0, bottom } };

    for (size_t column = 0; column <= heights.size(); ++column)
    {
        const auto x = static_cast<int> (column);
        juce::Point corner (x, static_cast<int> (std::ceil (getCrossing (heights, column, bottom).getEnd())));

        while (open.back().y < corner.y)
        {
            const auto slab = open.back();
            open.pop_back();

            g.fillRect (slab.x, slab.y, x - slab.x, std::min (corner.y, open.back().y) - slab.y);
            corner.x = slab.x;
        }

        if (corner.y < open.back().y)
            open.push_back (corner);
    }
}

} // namespace

void fillBelowCurve (juce::Graphics& g, std::span<const float> heights, int bottom, juce::Colour colour)
{
    g.setColour (colour);
    fillWholePixels (g, heights, bottom);

    for (size_t x = 0; x < heights.size(); ++x)
    {
        const auto crossing = getCrossing (heights, x, bottom);
        const auto rest = crossing.withEnd (std::ceil (crossing.getEnd()));
        shadeColumn (g, x, rest, rest.getLength() - crossing.getLength() / 2.0f, colour);
    }
}

void strokeCurve (juce::Graphics& g, std::span<const float> heights, int bottom, juce::Colour colour, float thickness)
{
    for (size_t x = 0; x < heights.size(); ++x)
    {
        const auto crossing = getCrossing (heights, x, bottom);
        const auto area = thickness * std::hypot (1.0f, crossing.getLength());
        shadeColumn (g, x, crossing.expanded (thickness / 2.0f), area, colour);
    }
}

} // namespace kerv
