#pragma once

#include "parameters/controls/ToolbarSlider.h"
#include "parameters/model/ParameterSource.h"

namespace kerv
{

/** A column with a slider for each parameter of a source, the first at the bottom. Message thread.

    It follows the source only if its owner adds it as a listener.
*/
class ParameterSourceGUI final : public juce::Component, public juce::ChangeListener
{
public:
    explicit ParameterSourceGUI (ParameterSource& sourceToShow);

    void rebuild();

    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { rebuild(); }

private:
    juce::WeakReference<ParameterSource> source;
    juce::OwnedArray<ToolbarSlider> sliders;
};

} // namespace kerv
