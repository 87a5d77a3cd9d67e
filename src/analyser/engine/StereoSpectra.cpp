#include "analyser/engine/StereoSpectra.h"

namespace kerv
{
namespace
{

using Powers = std::array<float*, StereoSpectra::count>;

/** One pass over the bins for all the spectra that the selection's bits name. The parts of each bin are rounded to
    floats before the channels are combined, so that mid and side stay the sum and difference of what left and right
    show. Bins 0 and N/2 are real. */
template <unsigned selection>
void computePowers (const std::complex<double>* lefts, const std::complex<double>* rights, const Powers& powers,
                    size_t half)
{
    const auto isSelected = [] (StereoSpectra::Index index) { return ((selection >> index) & 1u) != 0; };
    const auto power = [] (float re, float im) { return re * re + im * im; };

    const auto store = [&] (size_t k, float leftRe, float leftIm, float rightRe, float rightIm)
    {
        if constexpr (isSelected (StereoSpectra::left))
            powers[StereoSpectra::left][k] = power (leftRe, leftIm);

        if constexpr (isSelected (StereoSpectra::right))
            powers[StereoSpectra::right][k] = power (rightRe, rightIm);

        if constexpr (isSelected (StereoSpectra::mid))
            powers[StereoSpectra::mid][k] = power (leftRe + rightRe, leftIm + rightIm);

        if constexpr (isSelected (StereoSpectra::side))
            powers[StereoSpectra::side][k] = power (rightRe - leftRe, rightIm - leftIm);
    };

    const auto re = [] (std::complex<double> bin) { return static_cast<float> (bin.real()); };
    const auto im = [] (std::complex<double> bin) { return static_cast<float> (bin.imag()); };

    for (const auto k : { size_t { 0 }, half })
        store (k, re (lefts[k]), 0.0f, re (rights[k]), 0.0f);

    for (size_t k = 1; k < half; ++k)
        store (k, re (lefts[k]), im (lefts[k]), re (rights[k]), im (rights[k]));
}

constexpr auto computeSelectedPowers = []<unsigned... selections> (std::integer_sequence<unsigned, selections...>)
{
    return std::array { &computePowers<selections>... };
}
(std::make_integer_sequence<unsigned, 1 << StereoSpectra::count>());

} // namespace

StereoSpectra::StereoSpectra (int order, Receiver& spectraReceiver)
    : receiver (spectraReceiver),
      log2Length (order),
      length (1 << order),
      scratch (order)
{
    powers.fill (std::vector<float> (static_cast<size_t> (length / 2 + 1)));
}

int StereoSpectra::gather (const juce::AudioSampleBuffer& input, int readPosition)
{
    while (nextStep < Step::computePowers)
        advanceAnalysis();

    const auto lastInputChannel = input.getNumChannels() - 1;
    const auto numTaken = std::min (length - writePosition, input.getNumSamples() - readPosition);
    jassert (lastInputChannel >= 0 && numTaken >= 0);

    for (const auto channel : { left, right })
        std::copy_n (input.getReadPointer (std::min<int> (channel, lastInputChannel), readPosition), numTaken,
                     scratch.getSamples (channel) + writePosition);

    writePosition += numTaken;

    if (writePosition == length)
        beginAnalysis();

    return numTaken;
}

void StereoSpectra::beginAnalysis()
{
    // Only the powers may be left of the block before, since its transforms ran before this one's samples came.
    finishAnalysis();

    writePosition = 0;
    computed = receiver.blockCompleted();
    nextStep = computed.any() ? Step::transformLeft : Step::none;

    // So that the next host block need run only the right side's transform before it gathers.
    advanceAnalysis();
}

void StereoSpectra::advanceAnalysis()
{
    switch (nextStep)
    {
        case Step::transformLeft:
            fft.doFftInScratch (log2Length, scratch, left);
            nextStep = Step::transformRight;
            return;

        case Step::transformRight:
            fft.doFftInScratch (log2Length, scratch, right);
            nextStep = Step::computePowers;
            return;

        case Step::computePowers:
            computePowers();
            nextStep = Step::none;
            receiver.spectraComputed (*this);
            return;

        case Step::none: return;
    }
}

void StereoSpectra::finishAnalysis()
{
    while (isAnalysing())
        advanceAnalysis();
}

void StereoSpectra::restart()
{
    writePosition = 0;
    nextStep = Step::none;
}

void StereoSpectra::computePowers()
{
    const Powers destinations { powers[left].data(), powers[right].data(), powers[mid].data(), powers[side].data() };
    computeSelectedPowers[computed.to_ulong()](scratch.getBins (left), scratch.getBins (right), destinations,
                                               static_cast<size_t> (length / 2));
}

} // namespace kerv
