#pragma once

#include "editor/skin/SkinCompFollower.h"

namespace kerv
{

/** Holds a comp's mouse control, if it has one, over the comp's control area. Message thread. */
class SkinCompControll final : public SkinCompFollower
{
public:
    SkinCompControll (SkinComp& comp, const SkinViewComp& view);

    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    const std::unique_ptr<juce::Component> control;
};

} // namespace kerv
