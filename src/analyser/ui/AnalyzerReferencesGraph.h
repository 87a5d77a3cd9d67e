#pragma once

#include "analyser/model/AnalyserReferences.h"

namespace kerv
{

/** Draws the curves of all references at the refresh rate, the own ones underneath. It owns their clients, so the
    analysers it shows compute spectra for as long as it lives. Message thread, or under its lock.
*/
class AnalyzerReferencesGraph final : public juce::Component, public juce::Timer, private juce::ChangeListener
{
public:
    explicit AnalyzerReferencesGraph (AnalyserReferences& referencesToShow);
    ~AnalyzerReferencesGraph() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Asks for a frame only while the graph is on screen.
        The first frame after a pause shows the curves as they are. */
    void timerCallback() override;

private:
    void rebuildClients();
    void followRefreshRate();
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    juce::WeakReference<AnalyserReferences> references;
    juce::WeakReference<AnalyserSettings> settings;
    AnalyserReference::Clients clients;
    bool isPaused = false;
};

} // namespace kerv
