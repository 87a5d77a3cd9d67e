#pragma once

#include "analyser/engine/FFTWrapper.h"

#include <bitset>

namespace kerv
{

/** Gathers a stereo signal into blocks of 2^order samples, and computes the powers of each block's four spectra.

    Built off the audio thread, for one block size; the rest then neither locks nor allocates. The samples are gathered
    where the transform reads them, so that a block is not copied once more when it is full.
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

    /** Takes samples from the input, which needs at least one channel, and returns how many: fewer than are left where
        they complete the block. An input with one channel fills both sides. */
    int gather (const juce::AudioSampleBuffer& input, int readPosition);

    [[nodiscard]] bool isBlockComplete() const { return writePosition == length; }

    /** Computes the selected spectra of the complete block, and starts the next. Applies no window and no scaling: mid
        is left + right, and side is right - left. */
    void compute (Selection selection);

    /** The squared magnitudes from 0 Hz to the Nyquist frequency, of the last block for which the spectrum was
        selected. */
    [[nodiscard]] std::span<const float> getPowers (int index) const { return powers.at (static_cast<size_t> (index)); }

private:
    const FFTWrapper& fft = *FFTWrapper::getInstance();
    const int log2Length, length;
    FFTScratch scratch;
    int writePosition = 0;
    std::array<std::vector<float>, count> powers;
};

} // namespace kerv
