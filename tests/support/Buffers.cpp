/*
 * Makes repeatable noise and compares buffers exactly.
 */
#include "support/Buffers.h"

namespace kerv::test
{

juce::AudioSampleBuffer makeNoise (int numChannels, int numSamples)
{
    juce::AudioSampleBuffer noise (numChannels, numSamples);
    // A fixed seed repeats the noise, and sharing the generator makes the channels differ. Samples
    // lie from -0.5 up to, but not including, 0.5.
    juce::Random dice (1);

    for (int channel = 0; channel < numChannels; ++channel)
        std::generate_n (noise.getWritePointer (channel), numSamples, [&] { return dice.nextFloat() - 0.5f; });

    return noise;
}

bool isBitIdentical (const juce::AudioSampleBuffer& a, const juce::AudioSampleBuffer& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    // Comparing bytes tells 0.0 from -0.0, which == would not.
    const auto numBytes = sizeof (float) * static_cast<size_t> (a.getNumSamples());

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        if (std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel), numBytes) != 0)
            return false;

    return true;
}

} // namespace kerv::test
