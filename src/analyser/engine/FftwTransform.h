#pragma once

#include "analyser/engine/FFTRealFixLenInterface.h"

struct fftw_plan_s;

namespace kerv
{

/** A fixed-length transform done by FFTW. Its planner is not thread-safe: only one thread may build or delete these.

    Each lane is copied out and transformed by itself. FFTW's strided plans allocate while they run, and one complex
    transform of both lanes would let rounding errors leak from one into the other.
*/
class FftwTransform final : public FFTRealFixLenInterface
{
public:
    FftwTransform (int log2Length, FFTScratch& scratch);

    void doFft (std::span<DoublePair> spectrum, std::span<const DoublePair> signal, FFTScratch& scratch) const override;
    void doFftInScratch (FFTScratch& scratch, int lane) const override;
    void doIfft (std::span<const DoublePair> spectrum, std::span<DoublePair> signal,
                 FFTScratch& scratch) const override;
    void rescale (std::span<DoublePair> values) const override;

private:
    using Plan = std::unique_ptr<fftw_plan_s, void (*) (fftw_plan_s*)>;

    const size_t length;
    const Plan forward, inverse;
};

} // namespace kerv
