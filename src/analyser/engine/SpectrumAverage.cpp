#include "analyser/engine/SpectrumAverage.h"

#include <algorithm>

namespace kerv
{
namespace
{

/** Far beyond any audio, and low enough that averaging cannot overflow. */
constexpr auto maxPower = 1.0e36f;

/** Returns false when a bin is out of range or not a number. */
bool computePowers (std::span<const float> spectrum, std::span<float> powers)
{
    const auto half = spectrum.size() / 2;
    powers[0] = spectrum[0] * spectrum[0];
    powers[half] = spectrum[half] * spectrum[half];

    // Counting, instead of leaving early, keeps the loop vectorised.
    unsigned numValid = (powers[0] < maxPower) + (powers[half] < maxPower);

    for (size_t k = 1; k < half; ++k)
    {
        powers[k] = spectrum[k] * spectrum[k] + spectrum[half + k] * spectrum[half + k];
        numValid += powers[k] < maxPower;
    }

    return numValid == powers.size();
}

} // namespace

SpectrumAverage::SpectrumAverage (int maxBlockSize)
    : average { std::vector<float> (static_cast<size_t> (maxBlockSize / 2 + 1)) },
      published (average)
{
}

void SpectrumAverage::add (std::span<const float> spectrum, float release)
{
    const auto numBins = spectrum.size() / 2 + 1;

    if (numBins < 2 || numBins > average.storage.size())
        return;

    auto& draft = published.getDraft();
    const std::span powers (draft.storage.data(), numBins), averages (average.storage.data(), numBins);

    if (! computePowers (spectrum, powers))
        return;

    if (resetRequested.exchange (false) || average.numBins != numBins)
        std::ranges::fill (averages, 0.0f);

    if (release == 1.0f)
    {
        for (size_t k = 0; k < numBins; ++k)
            powers[k] = averages[k] = std::max (averages[k], powers[k]);
    }
    else
    {
        for (size_t k = 0; k < numBins; ++k)
            powers[k] = averages[k] = powers[k] * (1.0f - release) + averages[k] * release;
    }

    draft.numBins = average.numBins = numBins;
    published.publish();
}

} // namespace kerv
