#include "analyser/engine/StereoSpectra.h"

namespace kerv
{

StereoSpectra::StereoSpectra (int order)
    : log2Length (order),
      scratch (order),
      packed (1 << order),
      transformed (1 << order)
{
    spectra.fill (std::vector<float> (size_t { 1 } << order));
}

void StereoSpectra::compute (const juce::AudioSampleBuffer& block)
{
    const auto length = transformed.size();
    jassert (block.getNumSamples() == length);

    packed.pack (block);
    fft.doFft (transformed, packed, log2Length, scratch);

    auto* lefts = spectra[left].data();
    auto* rights = spectra[right].data();

    for (int n = 0; n < length; ++n)
    {
        lefts[n] = static_cast<float> (transformed[n].lane1);
        rights[n] = static_cast<float> (transformed[n].lane0);
    }

    juce::FloatVectorOperations::add (spectra[mid].data(), lefts, rights, length);
    juce::FloatVectorOperations::subtract (spectra[side].data(), rights, lefts, length);
}

} // namespace kerv
