#pragma once

#include "analyser/engine/FFTWrapper.h"

#include <bitset>

namespace kerv
{

/** The powers of the four spectra of a stereo block, with all the memory that computing them takes.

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

    using Selection = std::bitset<count>;

    explicit StereoSpectra (int order);

    /** Computes the selected spectra only. Applies no window and no scaling: mid is left + right, and side is
        right - left. */
    void compute (const juce::AudioSampleBuffer& block, Selection selection);

    /** The squared magnitudes from 0 Hz to the Nyquist frequency, of the last block for which the spectrum was
        selected. */
    [[nodiscard]] std::span<const float> getPowers (int index) const { return powers.at (static_cast<size_t> (index)); }

private:
    const FFTWrapper& fft = *FFTWrapper::getInstance();
    const int log2Length;
    FFTScratch scratch;
    std::array<std::vector<float>, count> powers;
};

} // namespace kerv
