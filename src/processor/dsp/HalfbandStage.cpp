#include "processor/dsp/HalfbandStage.h"

namespace kerv
{

DoublePair HalfbandStage::AllpassChain::process (DoublePair input, const Coefficients& coefficients)
{
    for (size_t i = 0; i < numSections; ++i)
    {
        const auto output = (input - previous[i + 1]) * coefficients[i] + previous[i];
        previous[i] = input;
        input = output;
    }

    return previous.back() = input;
}

void HalfbandStage::upsampleHalfband (std::span<const DoublePair> input, std::span<DoublePair> output)
{
    jassert (output.size() == 2 * input.size());

    for (size_t n = 0; n < input.size(); ++n)
    {
        output[2 * n] = chainA.process (input[n], coefficientsA);
        output[2 * n + 1] = chainB.process (input[n], coefficientsB);
    }
}

void HalfbandStage::downsampleHalfband (std::span<const DoublePair> input, std::span<DoublePair> output)
{
    jassert (output.size() == input.size() / 2);

    // Each chain must see only its own phase of the input: the two cancel above the half band only at the lower rate.
    for (size_t n = 0; n < output.size(); ++n)
    {
        output[n] = (chainA.process (input[2 * n], coefficientsA) + chainB.getLastOutput()) * 0.5;
        chainB.process (input[2 * n + 1], coefficientsB);
    }
}

} // namespace kerv
