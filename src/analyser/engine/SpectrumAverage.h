#pragma once

#include "analyser/engine/TripleBuffer.h"

#include <span>
#include <vector>

namespace kerv
{

/** Averages the magnitudes of a series of spectra over time, and carries the result over to the painting thread.

    add() belongs to the audio thread, fetch() and getPowers() to the painting thread; reset() is safe on any. Nothing
    locks or allocates.
*/
class SpectrumAverage
{
public:
    explicit SpectrumAverage (int maxBlockSize);

    /** The next spectrum starts from silence. */
    void reset() { resetRequested = true; }

    /** Takes the squared magnitudes of a spectrum from 0 Hz to the Nyquist frequency. A spectrum of another length
        starts the average anew, and one that is not finite is ignored. The release is the share of the old average in
        the new one; at 1 each bin holds its peak. */
    void add (std::span<const float> powers, float release);

    /** Returns whether the average has moved on since the last call. */
    bool fetch() { return published.fetch(); }

    /** The squared magnitudes from 0 Hz to the Nyquist frequency, as last fetched; empty before the first. */
    [[nodiscard]] std::span<const float> getPowers() const { return published.getLatest().get(); }

private:
    struct Powers
    {
        [[nodiscard]] std::span<const float> get() const { return { storage.data(), numBins }; }

        std::vector<float> storage;
        size_t numBins = 0;
    };

    /** The average is what was published last. */
    TripleBuffer<Powers> published;
    std::atomic<bool> resetRequested { false };
};

} // namespace kerv
