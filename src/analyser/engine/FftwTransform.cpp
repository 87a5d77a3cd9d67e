/*
 * Transforms two lanes by splitting the pairs into the scratch's separate arrays, running the same
 * plan on each, and joining the results again. The plans are made once and only read afterwards;
 * all that changes during a call lies in the caller's scratch and output.
 */
#include "analyser/engine/FftwTransform.h"

#include <fftw3.h>

namespace kerv
{
namespace
{

// Both types are laid out as two doubles, the real part first, so the cast needs no copy.
fftw_complex* asFftw (std::complex<double>* bins)
{
    return reinterpret_cast<fftw_complex*> (bins);
}

} // namespace

// Estimating picks a plan without timing trial runs. The arrays of lane 0 stand in for those of
// both lanes and of any later scratch, which must be aligned alike.
FftwTransform::FftwTransform (int log2Length, FFTScratch& scratch)
    : length (size_t { 1 } << log2Length),
      forward (fftw_plan_dft_r2c_1d (1 << log2Length, scratch.lane0.samples.get(), asFftw (scratch.lane0.bins.get()),
                                     FFTW_ESTIMATE),
               fftw_destroy_plan),
      inverse (fftw_plan_dft_c2r_1d (1 << log2Length, asFftw (scratch.lane0.bins.get()), scratch.lane0.samples.get(),
                                     FFTW_ESTIMATE),
               fftw_destroy_plan)
{
}

void FftwTransform::doFft (std::span<DoublePair> spectrum, std::span<const DoublePair> signal,
                           FFTScratch& scratch) const
{
    jassert (spectrum.size() >= length && signal.size() >= length && scratch.getMaxLength() >= length);

    const auto& [samples0, bins0] = scratch.lane0;
    const auto& [samples1, bins1] = scratch.lane1;
    const auto half = length / 2;

    for (size_t n = 0; n < length; ++n)
    {
        samples0[n] = signal[n].lane0;
        samples1[n] = signal[n].lane1;
    }

    for (const auto lane : { 0, 1 })
        doFftInScratch (scratch, lane);

    // These two bins of a real signal have no imaginary part, which is why the layout fits into N
    // values. With N = 8, slots 0 to 4 take real parts and slots 5 to 7 the negated imaginary
    // parts of bins 1 to 3.
    spectrum[0] = { bins0[0].real(), bins1[0].real() };
    spectrum[half] = { bins0[half].real(), bins1[half].real() };

    for (size_t k = 1; k < half; ++k)
    {
        const auto bin0 = bins0[k], bin1 = bins1[k];
        spectrum[k] = { bin0.real(), bin1.real() };
        spectrum[half + k] = { -bin0.imag(), -bin1.imag() };
    }
}

void FftwTransform::doFftInScratch (FFTScratch& scratch, int lane) const
{
    jassert (scratch.getMaxLength() >= length);

    auto& [samples, bins] = scratch.getLane (lane);
    fftw_execute_dft_r2c (forward.get(), samples.get(), asFftw (bins.get()));
}

void FftwTransform::doIfft (std::span<const DoublePair> spectrum, std::span<DoublePair> signal,
                            FFTScratch& scratch) const
{
    jassert (spectrum.size() >= length && signal.size() >= length && scratch.getMaxLength() >= length);

    const auto& [samples0, bins0] = scratch.lane0;
    const auto& [samples1, bins1] = scratch.lane1;
    const auto half = length / 2;

    for (size_t k = 0; k <= half; ++k)
    {
        // For k = 0 the slot at half + k holds the real part of bin N/2, and for k = half it lies
        // past the N values, so both ends take zero instead.
        const auto negatedImaginary = k == 0 || k == half ? DoublePair {} : spectrum[half + k];
        bins0[k] = { spectrum[k].lane0, -negatedImaginary.lane0 };
        bins1[k] = { spectrum[k].lane1, -negatedImaginary.lane1 };
    }

    // FFTW's complex-to-real transform overwrites its input by default. That costs only the copies
    // in the scratch, not the caller's spectrum.
    fftw_execute_dft_c2r (inverse.get(), asFftw (bins0.get()), samples0.get());
    fftw_execute_dft_c2r (inverse.get(), asFftw (bins1.get()), samples1.get());

    for (size_t n = 0; n < length; ++n)
        signal[n] = { samples0[n], samples1[n] };
}

void FftwTransform::rescale (std::span<DoublePair> values) const
{
    const auto gain = 1.0 / static_cast<double> (length);

    // A longer span keeps its values beyond the first N unscaled.
    for (auto& value : values.first (length))
        value = value * gain;
}

} // namespace kerv
