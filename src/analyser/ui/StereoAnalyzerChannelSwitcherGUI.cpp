/*
 * Hides the fifth switch, so that the inherited layout shares the width among four.
 */
#include "analyser/ui/StereoAnalyzerChannelSwitcherGUI.h"

namespace kerv
{

StereoAnalyzerChannelSwitcherGUI::StereoAnalyzerChannelSwitcherGUI (ChannelSwitches& switches)
    : ChannelSwitcherGUI (switches)
{
    all.setVisible (false);
}

} // namespace kerv
