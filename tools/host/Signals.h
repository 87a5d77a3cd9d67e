#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/** Endless stereo signals for the tracks of the development host. */
namespace kerv::host
{

/** Noise with the long-term spectrum of a mix. */
[[nodiscard]] std::unique_ptr<juce::AudioSource> createNoiseSignal (double sampleRate);

/** A line of plucked notes over a little noise. */
[[nodiscard]] std::unique_ptr<juce::AudioSource> createMelodySignal (double sampleRate);

/** Audio files, each in a loop, and the sample rate that they share. */
struct FileSignals
{
    double sampleRate = 0.0;
    std::vector<std::unique_ptr<juce::AudioSource>> loops;
};

/** The host plays the files at their own rate: a conversion would add images of its own, which the analyser would
    show as if they were in the files. Files of different rates are refused, as is a file that cannot be read. */
[[nodiscard]] FileSignals openFileSignals (const std::vector<juce::File>& files);

} // namespace kerv::host
