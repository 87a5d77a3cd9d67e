#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

class AnalyserChannel;

/** Gathers the channel items of the analysers that report to it, without owning them. Message thread. */
class AnalyzerChannelList final : public juce::ChangeBroadcaster
{
public:
    void add (AnalyserChannel& channel);
    void remove (AnalyserChannel& channel);

    [[nodiscard]] const juce::Array<AnalyserChannel*>& getChannels() const { return channels; }

private:
    juce::Array<AnalyserChannel*> channels;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AnalyzerChannelList)
};

} // namespace kerv
