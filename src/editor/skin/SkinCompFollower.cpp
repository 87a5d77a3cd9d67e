#include "editor/skin/SkinCompFollower.h"

namespace kerv
{

SkinCompFollower::SkinCompFollower (SkinComp& compToFollow, const SkinViewComp& view)
    : BoundDrivenComponent (compToFollow.getGraphicArea()),
      followedComp (&compToFollow),
      viewedSkin (view.getSkin())
{
    // Only a control takes the mouse, so that a comp which merely shows something hides none that lies below it.
    setInterceptsMouseClicks (false, true);

    compToFollow.addChangeListener (this);
    followDriver();
}

SkinCompFollower::~SkinCompFollower()
{
    if (followedComp != nullptr)
        followedComp->removeChangeListener (this);
}

double SkinCompFollower::getScale() const
{
    return viewedSkin != nullptr ? viewedSkin->getViewScale() : 1.0;
}

juce::Point<int> SkinCompFollower::getOffset() const
{
    return viewedSkin != nullptr ? -viewedSkin->getBounds().getPosition() : juce::Point<int>();
}

} // namespace kerv
