#pragma once

#include "analyser/ui/ChannelSwitcherGUI.h"

namespace kerv
{

/** The strip without "all", which has no curve. Message thread. */
class StereoAnalyzerChannelSwitcherGUI final : public ChannelSwitcherGUI
{
public:
    explicit StereoAnalyzerChannelSwitcherGUI (ChannelSwitches& switches);
};

} // namespace kerv
