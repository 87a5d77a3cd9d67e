#pragma once

#include "editor/skin/SkinViewComp.h"
#include "foundation/ui/BoundDrivenComponent.h"

namespace kerv
{

/** A child of a skin's view that covers one comp's graphic area and hears of the comp's changes. It may outlive both.
    Message thread.
*/
class SkinCompFollower : public BoundDrivenComponent
{
public:
    SkinCompFollower (SkinComp& compToFollow, const SkinViewComp& view);
    ~SkinCompFollower() override;

    [[nodiscard]] SkinComp* getComp() const { return followedComp.get(); }
    [[nodiscard]] Skin* getSkin() const { return viewedSkin.get(); }

private:
    juce::WeakReference<SkinComp> followedComp;
    juce::WeakReference<Skin> viewedSkin;
};

} // namespace kerv
