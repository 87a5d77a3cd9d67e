#pragma once

#include "analyser/engine/StereoAnalyzer.h"
#include "support/TestInstance.h"

namespace kerv::test
{

/** A steady sine, with an amplitude of its own in each channel. */
struct Tone
{
    double frequency = 1000.0;
    double left = 0.5, right = 0.5;
    double phase = 0.0;
};

/** Host blocks without samples, as some hosts send them: enough for the analysis of a complete block to reach the
    clients. */
inline void finishAnalysis (TestInstance& instance)
{
    juce::AudioSampleBuffer empty (2, 0);

    for (int i = 0; i < StereoAnalyzer::hostBlocksOfDelay; ++i)
        instance.process (empty);
}

/** Plays as much of the tone as makes one spectrum, and lets its analysis reach the clients. */
inline void play (TestInstance& instance, const Tone& tone)
{
    const auto& settings = instance.getSettings();
    const auto step = juce::MathConstants<double>::twoPi * tone.frequency / settings.getSampleRate();
    juce::AudioSampleBuffer block (2, settings.getBlockSize());

    for (int n = 0; n < block.getNumSamples(); ++n)
    {
        const auto sample = std::sin (step * n + tone.phase);
        block.setSample (0, n, static_cast<float> (tone.left * sample));
        block.setSample (1, n, static_cast<float> (tone.right * sample));
    }

    instance.process (block);
    finishAnalysis (instance);
}

inline double getBinWidth (const AnalyserSettings& settings)
{
    return settings.getSampleRate() / settings.getBlockSize();
}

/** The level in dB of a tone on a bin's centre, since the transform is not scaled. */
inline double getLevelOf (double amplitude, const AnalyserSettings& settings)
{
    return 20.0 * std::log10 (amplitude * settings.getBlockSize() / 2.0);
}

} // namespace kerv::test
