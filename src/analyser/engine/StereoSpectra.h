#pragma once

#include "analyser/engine/FFTWrapper.h"

#include <bitset>

namespace kerv
{

/** Gathers a stereo signal into blocks of 2^order samples, and computes the powers of each block's four spectra.

    Built off the audio thread, for one block size; the rest then neither locks nor allocates. The samples are gathered
    where the transform reads them, so that a block is not copied once more when it is full.

    A complete block is analysed in steps while the next one is gathered, so that no host block carries the whole
    analysis: the left side's transform, the right side's, then the powers. Whatever a step reads stays in place until
    it has run: gathering runs the right side's transform first where it is still pending, and beginning the next
    block's analysis finishes the one under way.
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

    /** Starts the next block, and the analysis of the complete one for the selected spectra, if any. The analysis of
        the block before must be finished. */
    void beginAnalysis (Selection selection);

    [[nodiscard]] bool isAnalysing() const { return nextStep != Step::none; }

    /** Runs the next step of the analysis under way, and returns whether it left the powers ready. Applies no window
        and no scaling: mid is left + right, and side is right - left. */
    bool advanceAnalysis();

    /** The spectra that the last analysis computed. */
    [[nodiscard]] Selection getComputed() const { return computed; }

    /** The squared magnitudes from 0 Hz to the Nyquist frequency, of the last block for which the spectrum was
        computed. */
    [[nodiscard]] std::span<const float> getPowers (int index) const { return powers.at (static_cast<size_t> (index)); }

private:
    enum class Step
    {
        none,
        transformLeft,
        transformRight,
        computePowers
    };

    void computePowers();

    const FFTWrapper& fft = *FFTWrapper::getInstance();
    const int log2Length, length;
    FFTScratch scratch;
    int writePosition = 0;
    Step nextStep = Step::none;
    Selection computed;
    std::array<std::vector<float>, count> powers;
};

} // namespace kerv
