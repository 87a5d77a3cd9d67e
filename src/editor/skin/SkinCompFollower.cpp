#include "editor/skin/SkinCompFollower.h"

namespace kerv
{
namespace
{

// The skin's top left corner goes to the view's, and the whole is drawn at the view's scale.
BoundDrivenComponent::Placer placeIn (Skin* skin)
{
    return [skin = juce::WeakReference<Skin> (skin)]
    {
        return skin != nullptr ? DrivenPlacement { -skin->getBounds().getPosition(), skin->getViewScale() }
                               : DrivenPlacement {};
    };
}

} // namespace

SkinCompFollower::SkinCompFollower (SkinComp& compToFollow, const SkinViewComp& view)
    : BoundDrivenComponent (compToFollow.getGraphicArea(), placeIn (view.getSkin())),
      followedComp (&compToFollow),
      viewedSkin (view.getSkin())
{
    // Only a control takes the mouse, so that a comp which merely shows something hides none that lies below it.
    setInterceptsMouseClicks (false, true);

    compToFollow.addChangeListener (this);
}

SkinCompFollower::~SkinCompFollower()
{
    if (followedComp != nullptr)
        followedComp->removeChangeListener (this);
}

} // namespace kerv
