#pragma once

#include "processor/dsp/DoublePairArray.h"

namespace kerv
{

/** Multiplies or divides the sample rate by a whole number with one linear-phase FIR.

    The two directions keep separate histories. They run on the audio thread and never allocate; setUp() does, and must
    not overlap them.
*/
class FirResampler
{
public:
    /** Ready-made filters with a gain of 1 at 0 Hz, named by their length and factor. */
    enum class Preset
    {
        taps5x4,
        taps257x2,
        taps257x4,
        taps129x4
    };

    FirResampler() = default;
    explicit FirResampler (Preset preset);

    /** Takes an odd number of symmetric taps, and clears both histories. */
    void setUp (std::span<const double> newTaps, int newFactor, double gain);

    [[nodiscard]] std::span<const double> getTaps() const { return taps; }
    [[nodiscard]] int getFactor() const { return static_cast<int> (factor); }

    /** The output is `factor` times as long as the input. */
    void interpolate (std::span<const DoublePair> input, std::span<DoublePair> output);

    /** Fills the output, reading `factor` pairs for each; an input that is too short is followed by silence. */
    void decimate (std::span<const DoublePair> input, std::span<DoublePair> output);

private:
    /** The latest pairs, oldest first. Each is stored twice, so that they can be read without wrapping around. */
    class History
    {
    public:
        void reset (size_t newLength);
        void push (DoublePair pair);
        [[nodiscard]] std::span<const DoublePair> get() const { return { pairs.data() + oldest, length }; }

    private:
        std::vector<DoublePair> pairs;
        size_t length = 0, oldest = 0;
    };

    std::vector<double> taps;
    size_t factor = 1;
    History interpolationHistory, decimationHistory;
};

} // namespace kerv
