#pragma once

#include "analyser/engine/AnalyzerClient.h"
#include "analyser/engine/SpectrumAverage.h"
#include "analyser/engine/SpectrumCurve.h"
#include "analyser/engine/StereoAnalyzer.h"

namespace kerv
{

/** Averages one of the four spectra and draws it as a filled curve. It is fed for as long as it lives. */
class StereoAnalyzer::Client final : public AnalyzerClient
{
public:
    Client (int index, AnalyserReference& maker, StereoAnalyzer& source);
    ~Client() override;

    void reset() override { average.reset(); }
    void catchUp() override { curve.catchUp(); }
    [[nodiscard]] bool wantsData() const override { return true; }
    void receive (std::span<const float> powers) override { average.add (powers, getReleaseCoefficient()); }

    /** Moves the curve on by one frame and returns its heights; none without an analyser or settings. */
    std::span<const float> advanceCurve (int width, int height);
    void paintCurve (juce::Graphics& g, int width, int height) override;

private:
    SpectrumAverage average { 1 << AnalyserSettings::maxOrder };
    SpectrumCurve curve;
};

} // namespace kerv
