#pragma once

#include "analyser/engine/Analyser.h"

namespace kerv
{

/** Turns one spectrum of one analyser into one curve of one editor. It may outlive everything that it points at.

    wantsData() and receive() run on the audio thread of the analysed instance, the rest on the message thread or under
    its lock.
*/
class AnalyzerClient : private juce::ChangeListener, private Parameter::Listener
{
public:
    AnalyzerClient (int index, AnalyserReference& maker, Analyser& source);
    ~AnalyzerClient() override;

    [[nodiscard]] int getSpectrumIndex() const { return spectrumIndex; }
    [[nodiscard]] Analyser* getAnalyser() const { return analyser.get(); }
    [[nodiscard]] AnalyserReference* getReference() const { return reference.get(); }

    /** The settings of the instance whose editor shows the curve. Attaching resets, and so do their change messages. */
    void attachSettings (AnalyserSettings& newSettings);
    [[nodiscard]] AnalyserSettings* getSettings() const { return settings.get(); }

    /** Forgets the spectra received so far. */
    virtual void reset() = 0;

    /** The next curve shows the spectrum as it stands: the frames that would have moved it there were not painted. */
    virtual void catchUp() = 0;

    [[nodiscard]] virtual bool wantsData() const = 0;

    /** The squared magnitudes from 0 Hz to the Nyquist frequency, for the analyser's length, which need not be that of
        the attached settings. */
    virtual void receive (std::span<const float> powers) = 0;

    virtual void paintCurve (juce::Graphics& g, int width, int height) = 0;

protected:
    /** A copy for receive(), which must not reach into another instance's settings. */
    [[nodiscard]] float getReleaseCoefficient() const { return releaseCoefficient; }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { reset(); }
    void parameterChanged (Parameter&) override;
    void detachSettings();

    const int spectrumIndex;
    const juce::WeakReference<AnalyserReference> reference;
    const juce::WeakReference<Analyser> analyser;
    juce::WeakReference<AnalyserSettings> settings;
    std::atomic<float> releaseCoefficient { 0.0f };
};

} // namespace kerv
