#pragma once

#include "analyser/model/ChannelSwitches.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** A strip of a set's five switches: left, right, side, mid and all. */
class ChannelSwitcherGUI : public juce::Component
{
public:
    explicit ChannelSwitcherGUI (ChannelSwitches& switches);

    void resized() override;

protected:
    ParameterSlider all, mid, side, left, right;
};

/** The strip without "all", which has no curve. */
class StereoAnalyzerChannelSwitcherGUI final : public ChannelSwitcherGUI
{
public:
    explicit StereoAnalyzerChannelSwitcherGUI (ChannelSwitches& switches);
};

} // namespace kerv
