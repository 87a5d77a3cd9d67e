#pragma once

#include "editor/skin/SkinComp.h"

namespace kerv
{

/** The invisible control of a comp that is bound to no parameter. It may outlive the comp. Message thread. */
class SkinKnob final : public juce::Slider, private juce::ChangeListener
{
public:
    explicit SkinKnob (SkinComp& compToControl);
    ~SkinKnob() override;

    void paint (juce::Graphics&) override {}
    void valueChanged() override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { followComp(); }
    void followComp();

    juce::WeakReference<SkinComp> comp;
};

} // namespace kerv
