/*
 * Creates the comp's mouse control once and lays it out again on every resize and every change of
 * the comp.
 */
#include "editor/skin/SkinCompControll.h"

namespace kerv
{

SkinCompControll::SkinCompControll (SkinComp& comp, const SkinViewComp& view)
    : SkinCompFollower (comp, view),
      control (comp.createControl())
{
    // Leaves the control's visibility as it set it itself.
    addChildComponent (control.get());
    resized();
}

void SkinCompControll::resized()
{
    auto* comp = getComp();

    if (control == nullptr || comp == nullptr)
        return;

    // Relative to this component, which covers the graphic area: 110 against 100 is 10, or 15 at a
    // scale of 1.5.
    const auto ownArea = comp->getControlArea().getRectangle() - comp->getGraphicArea().getPosition();

    control->setBounds (comp->usesControlArea() ? (ownArea.toDouble() * getScale()).getSmallestIntegerContainer()
                                                : getLocalBounds());
}

void SkinCompControll::changeListenerCallback (juce::ChangeBroadcaster*)
{
    followDriver();
    resized();
}

} // namespace kerv
