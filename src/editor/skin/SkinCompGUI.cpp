/*
 * Paints a comp as a frame of its film strip, clipped by a mask that is kept between paints. While
 * the loader is busy the area is filled with black, and without a valid picture nothing is drawn.
 */
#include "editor/skin/SkinCompGUI.h"

#include "editor/skin/SkinDrawing.h"
#include "editor/skin/SkinLoader.h"

namespace kerv
{

SkinCompGUI::SkinCompGUI (SkinComp& comp, const SkinViewComp& view) : SkinCompFollower (comp, view)
{
    setBufferedToImage (comp.getType() != SkinComp::Type::display);
}

juce::Image SkinCompGUI::getMask()
{
    if (const auto* comp = getComp();
        comp != nullptr && (mask.getBounds() != getLocalBounds() || maskClip != comp->getClip()))
    {
        mask = createClipMask (*comp, getLocalBounds());
        maskClip = comp->getClip();
    }

    return mask;
}

void SkinCompGUI::paint (juce::Graphics& g)
{
    if (getComp() == nullptr || getSkin() == nullptr)
        return;

    if (getSkin()->getLoader().isLoading())
        g.fillAll (juce::Colours::black);
    else if (getComp()->getImage().isValid() && g.reduceClipRegion (getMask(), {}))
        drawCurrentFrame (g, *getComp(), getLocalBounds());
}

void SkinCompGUI::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Updates the bounds first, then repaints in any case, because a new value changes the frame
    // without changing the size.
    followDriver();
    repaint();
}

} // namespace kerv
