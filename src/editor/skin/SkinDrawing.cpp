/*
 * Turns a comp's value into pixels. createClipMask() makes the alpha mask that decides where the
 * comp shows, solid or with feathered edges. drawCurrentFrame() converts the value to a position
 * in frames, cuts that frame out of the strip and stretches it over the area, with a second,
 * translucent frame on top when the comp interpolates.
 */
#include "editor/skin/SkinDrawing.h"

namespace kerv
{
namespace
{

void fillFeatheredEllipse (juce::Graphics& g, juce::Rectangle<float> area, double feather)
{
    if (feather > 0.0)
    {
        // A radial fade whose radius is half the height, from the centre to the top edge.
        juce::ColourGradient fade (juce::Colours::black, area.getCentre(), juce::Colours::transparentBlack,
                                   area.getCentre().withY (area.getY()), true);
        // Keeps the middle opaque: a feather of 0.25 starts the fade at three quarters of the
        // radius.
        fade.addColour (1.0 - feather, juce::Colours::black);
        g.setGradientFill (fade);
    }

    // Without a feather this uses the opaque black that a new graphics context starts with.
    g.fillEllipse (area);
}

// Pixel by pixel, because four filled bands would show their seams along the diagonals.
void fillFeatheredRectangle (juce::Image& mask, double feather)
{
    const auto findOpacity = [feather] (int position, int size)
    {
        // For a size of 100 and a feather of 0.2 the band is 10 pixels at each edge. Position 0
        // gets 0.05, position 9 gets 0.95, and from position 10 on the mask is opaque.
        const auto band = std::trunc (size * feather) / 2.0;
        const auto distanceFromEdge = std::min (position, size - 1 - position) + 0.5;
        return distanceFromEdge < band ? static_cast<float> (distanceFromEdge / band) : 1.0f;
    };

    const juce::Image::BitmapData pixels (mask, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.setPixelColour (x, y,
                                   juce::Colours::black.withAlpha (
                                       std::min (findOpacity (x, pixels.width), findOpacity (y, pixels.height))));
}

} // namespace

double findWholeFrame (double position)
{
    // In floating point, 0.29 * 100 falls just short of 29 and would otherwise be cut to 28.
    constexpr double tolerance = 1.0e-6;
    return std::trunc (position + tolerance);
}

juce::Image createClipMask (const SkinComp& comp, juce::Rectangle<int> size)
{
    using Clip = SkinComp::Clip;

    if (size.isEmpty())
        return {};

    // Starts out transparent, so a clip number that matches no branch below leaves the comp
    // unseen.
    juce::Image mask (juce::Image::ARGB, size.getWidth(), size.getHeight(), true);

    if (comp.getClip() == Clip::ellipse)
    {
        juce::Graphics g (mask);
        fillFeatheredEllipse (g, mask.getBounds().toFloat(), comp.getGradient());
    }
    else if (comp.getClip() == Clip::rectangle || comp.getClip() == Clip::alternativeRectangle)
    {
        if (comp.getGradient() > 0.0)
            fillFeatheredRectangle (mask, comp.getGradient());
        else
            mask.clear (mask.getBounds(), juce::Colours::black);
    }

    return mask;
}

void drawCurrentFrame (juce::Graphics& g, SkinComp& comp, juce::Rectangle<int> area)
{
    const auto strip = comp.getImage();
    const auto frame = comp.getGraphicArea().withZeroOrigin();

    const auto draw = [&] (double index, double opacity)
    {
        const auto top = index * frame.getHeight();

        // Skips frames that start outside the strip, such as the one after the last. Written as a
        // negation so that a NaN position is refused too.
        if (frame.isEmpty() || ! (top >= 0.0 && top < strip.getHeight()))
            return;

        // Limited because a toggle's position can lie more than one frame beyond its index.
        g.setOpacity (static_cast<float> (std::min (opacity, 1.0)));
        g.drawImage (strip, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, static_cast<int> (top),
                     frame.getWidth(), frame.getHeight());
    };

    const auto position = comp.getValue() * comp.getNumSteps();
    const auto isToggle = comp.getType() == SkinComp::Type::toggle;
    // A toggle has only two pictures: frame 0 at position zero and frame 1 for anything else.
    const auto index = isToggle ? (position != 0.0 ? 1.0 : 0.0) : findWholeFrame (position);

    draw (index, 1.0);

    // A value of 0.5 over 5 steps is position 2.5: frame 2 is drawn opaque, then frame 3 over it
    // at half opacity.
    if (comp.interpolates() && position > index)
        draw (index + 1.0, position - index);
}

} // namespace kerv
