#include "analyser/engine/SpectrumAverage.h"

#include <algorithm>

namespace kerv
{
namespace
{

/** Far beyond any audio, and low enough that averaging cannot overflow. */
constexpr auto maxPower = 1.0e36f;

/** Leaves the next average in the draft, and returns false when a power is out of range or not a number. Counting,
    instead of leaving early, keeps the loops vectorised. */
bool blend (std::span<const float> powers, std::span<const float> averages, std::span<float> draft, float release)
{
    unsigned numValid = 0;

    if (release == 1.0f)
    {
        for (size_t k = 0; k < powers.size(); ++k)
        {
            draft[k] = std::max (averages[k], powers[k]);
            numValid += powers[k] < maxPower;
        }
    }
    else
    {
        for (size_t k = 0; k < powers.size(); ++k)
        {
            draft[k] = powers[k] * (1.0f - release) + averages[k] * release;
            numValid += powers[k] < maxPower;
        }
    }

    return numValid == powers.size();
}

} // namespace

SpectrumAverage::SpectrumAverage (int maxBlockSize)
    : published ({ std::vector<float> (static_cast<size_t> (maxBlockSize / 2 + 1)) })
{
}

void SpectrumAverage::add (std::span<const float> powers, float release)
{
    const auto numBins = powers.size();
    const auto& average = published.getPublished();
    auto& draft = published.getDraft();

    if (numBins < 2 || numBins > draft.storage.size())
        return;

    const std::span averages (average.storage.data(), numBins);
    const std::span next (draft.storage.data(), numBins);
    const auto wasReset = resetRequested.exchange (false);
    const auto startsAnew = wasReset || average.numBins != numBins;

    // Starting anew blends with silence, which the draft holds in place of the average.
    if (startsAnew)
        std::ranges::fill (next, 0.0f);

    if (! blend (powers, startsAnew ? next : averages, next, release))
    {
        // The average starts anew with the next block that is valid.
        if (wasReset)
            reset();

        return;
    }

    draft.numBins = numBins;
    published.publish();
}

} // namespace kerv
