/*
 * Ties a client to the settings that its curve follows. Attaching first lets go of the previous
 * settings, then listens to the new ones, copies their release and resets.
 */
#include "analyser/engine/AnalyzerClient.h"

#include "analyser/model/AnalyserReference.h"

namespace kerv
{

AnalyzerClient::AnalyzerClient (int index, AnalyserReference& maker, Analyser& source)
    : spectrumIndex (index),
      reference (&maker),
      analyser (&source)
{
    jassert (juce::isPositiveAndBelow (index, source.getNumSpectra()));
}

AnalyzerClient::~AnalyzerClient()
{
    detachSettings();
}

void AnalyzerClient::attachSettings (AnalyserSettings& newSettings)
{
    detachSettings();

    settings = &newSettings;
    settings->addChangeListener (this);
    settings->release.addListener (*this);

    // The copy starts at 0, so it is filled here instead of waiting for the first change.
    parameterChanged (settings->release);
    reset();
}

void AnalyzerClient::detachSettings()
{
    // Null before the first attachment, and also once the settings are deleted, since the
    // reference is weak.
    if (settings == nullptr)
        return;

    settings->removeChangeListener (this);
    settings->release.removeListener (*this);
}

void AnalyzerClient::parameterChanged (Parameter&)
{
    releaseCoefficient = static_cast<float> (settings->getReleaseCoefficient());
}

} // namespace kerv
