#pragma once

#include "analyser/model/ChannelSwitches.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** A strip of a set's five switches: left, right, side, mid and all. Message thread. */
class ChannelSwitcherGUI : public juce::Component
{
public:
    explicit ChannelSwitcherGUI (ChannelSwitches& switches);

    void resized() override;

protected:
    ParameterSlider all, mid, side, left, right;
};

} // namespace kerv
