#pragma once

#include "analyser/engine/StereoAnalyzer.h"
#include "analyser/model/AnalyserReference.h"

namespace kerv
{

/** A reference with a choice of channels, all of them off at first. Message thread.

    Changing the own reference's channels with alt held copies the choice to all the others.
*/
class StereoAnalyzer::Reference final : public AnalyserReference
{
public:
    class UI;

    Reference();

    [[nodiscard]] ChannelSwitches& getChannelSwitches() { return switches; }

    /** In the order they are painted in: side, mid, right, left. */
    [[nodiscard]] Clients createClients() override;
    [[nodiscard]] std::unique_ptr<juce::Component> createGUI() override;

    void loadState (const juce::XmlElement& state) override;
    void saveState (juce::XmlElement& state) const override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void copyChoiceToOthers();

    ChannelSwitches switches { "ref", false, false };
    bool isLoading = false;
};

} // namespace kerv
