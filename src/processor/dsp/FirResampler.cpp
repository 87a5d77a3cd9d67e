/*
 * Changes the sample rate of paired channels by filtering with a symmetric FIR. setUp() must come
 * first, since it stores the scaled taps and sizes both histories; after that each direction
 * carries its own history from call to call, so consecutive blocks join without a gap.
 */
#include "processor/dsp/FirResampler.h"

#include "processor/dsp/FirDesign.h"

#include <numeric>

namespace kerv
{
namespace
{

std::vector<double> designPresetTaps (FirResampler::Preset preset)
{
    using enum FirResampler::Preset;

    switch (preset)
    {
        case taps257x2: return designLowpassFir (257, 0.47619, 1.0, 7.0);
        case taps257x4: return designLowpassFir (257, 0.22665, 1.0, 8.5);
        case taps129x4: return designLowpassFir (129, 0.23804, 1.0, 5.5);
        case taps5x4: break;
    }

    return { 0.0533262945, 0.4910364537, 1.0000053785, 0.4910364537, 0.0533262945 };
}

} // namespace

void FirResampler::History::reset (size_t newLength)
{
    length = newLength;
    oldest = 0;
    pairs.assign (2 * length, {});
}

void FirResampler::History::push (DoublePair pair)
{
    // With length 3, pushing a, b, c, d leaves d b c d b c and oldest at 1, so get() reads b c d
    // in one run.
    pairs[oldest] = pairs[oldest + length] = pair;

    if (++oldest == length)
        oldest = 0;
}

FirResampler::FirResampler (Preset preset)
{
    const auto kernel = designPresetTaps (preset);
    // Dividing by the sum of the taps brings the gain at 0 Hz to 1.
    setUp (kernel, preset == Preset::taps257x2 ? 2 : 4, 1.0 / std::reduce (kernel.begin(), kernel.end()));
}

void FirResampler::setUp (std::span<const double> newTaps, int newFactor, double gain)
{
    jassert (newTaps.size() % 2 == 1 && newFactor > 0);

    taps.resize (newTaps.size());
    std::ranges::transform (newTaps, taps.begin(), [gain] (double tap) { return gain * tap; });
    factor = static_cast<size_t> (newFactor);

    // Phase 0 uses the most input pairs: 257 taps at factor 4 need 256 / 4 + 1 = 65.
    interpolationHistory.reset ((taps.size() - 1) / factor + 1);
    decimationHistory.reset (taps.size());
}

void FirResampler::interpolate (std::span<const DoublePair> input, std::span<DoublePair> output)
{
    jassert (! taps.empty() && output.size() == input.size() * factor);

    for (size_t n = 0; n < input.size(); ++n)
    {
        interpolationHistory.push (input[n]);

        // All other taps would meet the zeros that stand between the input pairs at the higher rate.
        for (size_t phase = 0; phase < factor; ++phase)
        {
            auto pair = interpolationHistory.get().rbegin();
            DoublePair sum {};

            for (auto tap = phase; tap < taps.size(); tap += factor)
                sum += *pair++ * taps[tap];

            // Each phase uses about one in `factor` of the taps, so the sum is scaled up to keep
            // the level.
            output[n * factor + phase] = sum * static_cast<double> (factor);
        }
    }
}

void FirResampler::decimate (std::span<const DoublePair> input, std::span<DoublePair> output)
{
    jassert (! taps.empty());

    for (size_t i = 0; i < output.size() * factor; ++i)
    {
        decimationHistory.push (i < input.size() ? input[i] : DoublePair {});

        // At factor 4 the outputs follow inputs 0, 4, 8; those between are still pushed, as later
        // sums need them.
        if (i % factor == 0)
        {
            const auto pairs = decimationHistory.get();
            // The oldest pair meets the first tap, which equals the reversed order because the
            // taps are symmetric.
            output[i / factor] = std::inner_product (pairs.begin(), pairs.end(), taps.begin(), DoublePair {});
        }
    }
}

} // namespace kerv
