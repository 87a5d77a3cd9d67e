#pragma once

#include "processor/dsp/DoublePairArray.h"

namespace kerv
{

/** One doubling or halving of the sample rate with a polyphase IIR half-band filter. Audio thread.

    A stage keeps the state of one signal, so each direction needs its own.
*/
class HalfbandStage
{
public:
    /** The output is twice as long as the input. */
    void upsampleHalfband (std::span<const DoublePair> input, std::span<DoublePair> output);

    /** The output is half as long as the input. */
    void downsampleHalfband (std::span<const DoublePair> input, std::span<DoublePair> output);

private:
    /** Five first-order all-pass sections in series. */
    class AllpassChain
    {
    public:
        static constexpr size_t numSections = 5;
        using Coefficients = std::array<double, numSections>;

        DoublePair process (DoublePair input, const Coefficients& coefficients);
        [[nodiscard]] DoublePair getLastOutput() const { return previous.back(); }

    private:
        /** The last input of each section, which is also the last output of the one before it. */
        std::array<DoublePair, numSections + 1> previous {};
    };

    static constexpr AllpassChain::Coefficients coefficientsA { 0.0514576, 0.359787, 0.672548, 0.859088, 0.954021 };
    static constexpr AllpassChain::Coefficients coefficientsB { 0.186219, 0.529951, 0.781026, 0.914182, 0.985475 };

    AllpassChain chainA, chainB;
};

} // namespace kerv
