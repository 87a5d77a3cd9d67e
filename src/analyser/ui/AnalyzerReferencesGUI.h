#pragma once

#include "analyser/model/AnalyserReferences.h"

namespace kerv
{

/** The column of reference rows, the own one on top. It makes itself as high as its rows. Message thread. */
class AnalyzerReferencesGUI final : public juce::Component, private juce::ChangeListener
{
public:
    explicit AnalyzerReferencesGUI (AnalyserReferences& referencesToShow);
    ~AnalyzerReferencesGUI() override;

    void resized() override;

private:
    void rebuildRows();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { rebuildRows(); }

    juce::WeakReference<AnalyserReferences> references;
    juce::OwnedArray<juce::Component> rows;
};

} // namespace kerv
