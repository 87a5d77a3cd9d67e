#include "analyser/engine/StereoSpectra.h"

namespace kerv
{
namespace
{

/** The parts of each bin are rounded to floats before the channels are combined, so that mid and side stay the sum and
    difference of what left and right show. Bins 0 and N/2 are real. */
void computePowers (const std::complex<double>* lefts, const std::complex<double>* rights, std::span<float> powers,
                    auto combine)
{
    const auto half = powers.size() - 1;
    const auto part = [&] (size_t k, auto get)
    { return combine (static_cast<float> (get (lefts[k])), static_cast<float> (get (rights[k]))); };
    const auto real = [] (const std::complex<double>& bin) { return bin.real(); };
    const auto imaginary = [] (const std::complex<double>& bin) { return bin.imag(); };

    for (const auto k : { size_t { 0 }, half })
        powers[k] = part (k, real) * part (k, real);

    for (size_t k = 1; k < half; ++k)
    {
        const auto re = part (k, real), im = part (k, imaginary);
        powers[k] = re * re + im * im;
    }
}

} // namespace

StereoSpectra::StereoSpectra (int order) : log2Length (order), scratch (order)
{
    powers.fill (std::vector<float> ((size_t { 1 } << order) / 2 + 1));
}

void StereoSpectra::compute (const juce::AudioSampleBuffer& block, Selection selection)
{
    const auto length = size_t { 1 } << log2Length;
    jassert (block.getNumSamples() == static_cast<int> (length));

    for (const auto channel : { left, right })
        std::copy_n (block.getReadPointer (channel), length, scratch.getSamples (channel));

    fft.doFftInScratch (log2Length, scratch);

    const auto* lefts = scratch.getBins (left);
    const auto* rights = scratch.getBins (right);

    if (selection[left])
        computePowers (lefts, rights, powers[left], [] (float l, float) { return l; });

    if (selection[right])
        computePowers (lefts, rights, powers[right], [] (float, float r) { return r; });

    if (selection[mid])
        computePowers (lefts, rights, powers[mid], [] (float l, float r) { return l + r; });

    if (selection[side])
        computePowers (lefts, rights, powers[side], [] (float l, float r) { return r - l; });
}

} // namespace kerv
