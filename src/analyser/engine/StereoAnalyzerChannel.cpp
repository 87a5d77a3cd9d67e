/*
 * Looks up, at each call, the switch that bears the item's own name; an item without an analyser
 * or a matching switch counts as hidden.
 */
#include "analyser/engine/StereoAnalyzerChannel.h"

#include "analyser/engine/StereoAnalyzer.h"

namespace kerv
{

StereoAnalyzerChannel::StereoAnalyzerChannel (StereoAnalyzer& owner) : AnalyserChannel (owner, juce::Colours::black)
{
}

bool StereoAnalyzerChannel::isShown() const
{
    auto* owner = static_cast<StereoAnalyzer*> (getAnalyser());
    const auto* channelSwitch = owner != nullptr ? owner->getChannelSwitches().findSwitch (getName()) : nullptr;
    return channelSwitch != nullptr && channelSwitch->isOn();
}

} // namespace kerv
