#pragma once

#include "analyser/engine/FFTWrapper.h"

namespace kerv
{

/** The four spectra of a stereo block, with all the memory that computing them takes.

    Built off the audio thread, for one block size; compute() then neither locks nor allocates.
*/
class StereoSpectra
{
public:
    enum Index
    {
        left,
        right,
        mid,
        side,
        count
    };

    explicit StereoSpectra (int order);

    /** Applies no window and no scaling: mid is left + right, and side is right - left. */
    void compute (const juce::AudioSampleBuffer& block);

    /** In the layout of FFTRealFixLenInterface. */
    [[nodiscard]] std::span<const float> get (int index) const { return spectra.at (static_cast<size_t> (index)); }

private:
    const FFTWrapper& fft = *FFTWrapper::getInstance();
    const int log2Length;
    FFTScratch scratch;
    DoublePairArray packed, transformed;
    std::array<std::vector<float>, count> spectra;
};

} // namespace kerv
