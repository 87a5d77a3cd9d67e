#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Endless stereo signals for the tracks of the development host. */
namespace kerv::host
{

/** Noise with the long-term spectrum of a mix. */
[[nodiscard]] std::unique_ptr<juce::AudioSource> createNoiseSignal();

/** A line of plucked notes over a little noise. */
[[nodiscard]] std::unique_ptr<juce::AudioSource> createMelodySignal();

/** An audio file in a loop, at whatever sample rate it is prepared for. */
[[nodiscard]] std::unique_ptr<juce::AudioSource> createFileSignal (const juce::File& file);

} // namespace kerv::host
