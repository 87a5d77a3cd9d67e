#pragma once

#include "parameters/controls/ToolbarSlider.h"
#include "processor/effects/MultiFXChainElement.h"

namespace kerv
{

/** What the generic editors share: sliders that follow an effect element, which they may outlive. Message thread. */
class MultiFXSliderPanel : public juce::Component, private juce::ChangeListener
{
public:
    ~MultiFXSliderPanel() override;

protected:
    explicit MultiFXSliderPanel (MultiFXChainElement& elementToEdit);

    /** Called while the element lives, whenever it has changed. */
    virtual void rebuildSliders() = 0;

    /** Gives each parameter a slider, in their order, and lays them out. */
    void showParameters (const std::vector<Parameter*>& parameters);

    juce::WeakReference<MultiFXChainElement> element;
    juce::OwnedArray<ToolbarSlider> sliders;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { rebuildSliders(); }
};

} // namespace kerv
