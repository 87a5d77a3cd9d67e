#pragma once

#include "editor/skin/SkinCompFollower.h"

namespace kerv
{

/** Draws a comp's current frame through its clip mask. Message thread. */
class SkinCompGUI : public SkinCompFollower
{
public:
    SkinCompGUI (SkinComp& comp, const SkinViewComp& view);

    /** Made anew whenever the size or the comp's clip has changed. */
    [[nodiscard]] juce::Image getMask();

    void paint (juce::Graphics& g) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    juce::Image mask;
    SkinComp::Clip maskClip {};
};

} // namespace kerv
