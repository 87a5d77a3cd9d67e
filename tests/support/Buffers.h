#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace kerv::test
{

/** The same white noise on every call, different in each channel. */
[[nodiscard]] juce::AudioSampleBuffer makeNoise (int numChannels, int numSamples);

[[nodiscard]] bool isBitIdentical (const juce::AudioSampleBuffer& a, const juce::AudioSampleBuffer& b);

} // namespace kerv::test
