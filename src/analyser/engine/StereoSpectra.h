#pragma once

#include "analyser/engine/FFTWrapper.h"

#include <bitset>

namespace kerv
{

/** Gathers a stereo signal into blocks of 2^order samples, and computes the powers of each block's four spectra.

    Built off the audio thread, for one block size; the rest then neither locks nor allocates. The samples are gathered
    where the transform reads them, so that a block is not copied once more when it is full.

    A complete block is analysed in steps while the next one is gathered, so that no host block need carry the whole
    analysis: the left side's transform, the right side's, then the powers, which go to the receiver. Only this class
    takes the steps, in that order, and each analysis runs to its end before the next begins: completing a block
    finishes the analysis of the block before, and gathering first runs the transforms that still read the samples.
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

    /** Chooses what to analyse of each complete block and takes the powers, on the thread that calls the spectra. */
    class Receiver
    {
    public:
        virtual ~Receiver() = default;

        /** A block is complete: its analysis begins, for the spectra returned. */
        [[nodiscard]] virtual Selection blockCompleted() = 0;

        /** The spectra of getComputed() are ready; they stay so until the next analysis computes its own. */
        virtual void spectraComputed (const StereoSpectra& spectra) = 0;
    };

    /** The receiver must outlive the spectra. */
    StereoSpectra (int order, Receiver& receiver);

    /** Takes samples from the input, which needs at least one channel, and returns how many: fewer than are left where
        they complete the block, whose analysis then begins with the left side's transform. An input with one channel
        fills both sides. */
    int gather (const juce::AudioSampleBuffer& input, int readPosition);

    /** Runs the next step of the analysis under way, if there is one. Applies no window and no scaling: mid is
        left + right, and side is right - left. */
    void advanceAnalysis();
    void finishAnalysis();

    /** Drops the samples gathered and the analysis under way, without a word to the receiver. */
    void restart();

    /** The spectra that the last analysis computed. */
    [[nodiscard]] Selection getComputed() const { return computed; }

    /** The squared magnitudes from 0 Hz to the Nyquist frequency, of the last block for which the spectrum was
        computed. */
    [[nodiscard]] std::span<const float> getPowers (int index) const { return powers.at (static_cast<size_t> (index)); }

private:
    /** In the order in which they run; only advanceAnalysis() moves from one to the next. */
    enum class Step
    {
        transformLeft,
        transformRight,
        computePowers,
        none
    };

    [[nodiscard]] bool isAnalysing() const { return nextStep != Step::none; }
    void beginAnalysis();
    void computePowers();

    const FFTWrapper& fft = *FFTWrapper::getInstance();
    Receiver& receiver;
    const int log2Length, length;
    FFTScratch scratch;
    int writePosition = 0;
    Step nextStep = Step::none;
    Selection computed;
    std::array<std::vector<float>, count> powers;
};

} // namespace kerv
