#pragma once

#include "analyser/engine/FFTScratch.h"
#include "processor/dsp/DoublePairArray.h"

namespace kerv
{

/** A real Fourier transform of one length N, over both lanes at once. Any number of threads may share it.

    A spectrum holds the real parts of bins 0 to N/2, then the negated imaginary parts of bins 1 to N/2 - 1. Neither
    direction scales.
*/
class FFTRealFixLenInterface
{
public:
    virtual ~FFTRealFixLenInterface() = default;

    virtual void doFft (std::span<DoublePair> spectrum, std::span<const DoublePair> signal,
                        FFTScratch& scratch) const = 0;

    /** Transforms what one of the scratch's lanes holds, and leaves its bins there: for callers who want no more than
        the magnitudes, and spare the copies of the layout. */
    virtual void doFftInScratch (FFTScratch& scratch, int lane) const = 0;

    /** Gives N times the signal. */
    virtual void doIfft (std::span<const DoublePair> spectrum, std::span<DoublePair> signal,
                         FFTScratch& scratch) const = 0;

    /** Divides by N. */
    virtual void rescale (std::span<DoublePair> values) const = 0;
};

} // namespace kerv
