#pragma once

#include "editor/skin/Skin.h"

namespace kerv
{

/** A component that shows a skin, and may outlive it. Message thread. */
class SkinViewComp : public juce::Component, protected juce::ChangeListener
{
public:
    explicit SkinViewComp (Skin& skinToShow) : shownSkin (&skinToShow) {}

    [[nodiscard]] Skin* getSkin() const { return shownSkin.get(); }

    void childBoundsChanged (juce::Component*) override { repaint(); }

private:
    juce::WeakReference<Skin> shownSkin;
};

} // namespace kerv
