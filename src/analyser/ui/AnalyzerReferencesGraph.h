#pragma once

#include "analyser/model/AnalyserReferences.h"
#include "foundation/ui/OnScreenWatch.h"

namespace kerv
{

/** Draws the curves of all references at the refresh rate, the own ones underneath. It owns their clients, so the
    analysers it shows compute spectra for as long as it lives. Message thread; it paints there, or on JUCE's OpenGL
    rendering thread while that holds the message manager's lock.
*/
class AnalyzerReferencesGraph final : public juce::Component, public juce::Timer, private juce::ChangeListener
{
public:
    explicit AnalyzerReferencesGraph (AnalyserReferences& referencesToShow);
    ~AnalyzerReferencesGraph() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Asks for a frame while the graph is on screen, and otherwise stops until it is back.
        The first frame after a pause shows the curves as they are. */
    void timerCallback() override;

private:
    void rebuildClients();
    void followRefreshRate();
    void resume();
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    juce::WeakReference<AnalyserReferences> references;
    juce::WeakReference<AnalyserSettings> settings;
    AnalyserReference::Clients clients;

    /** Only while paused. */
    std::optional<OnScreenWatch> watch;
    bool isCatchingUp = false;
};

} // namespace kerv
