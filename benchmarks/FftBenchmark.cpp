#include "analyser/engine/FFTWrapper.h"

#include "BareFftwPair.h"
#include "Measure.h"

namespace kerv::bench
{
namespace
{

/** Against two bare transforms. The target at order 13 is a ratio of at most 1.5. */
void doFft (benchmark::State& state)
{
    const auto order = static_cast<int> (state.range (0));
    const auto& fft = *FFTWrapper::getInstance();
    FFTScratch scratch (order);
    DoublePairArray signal (1 << order), spectrum (1 << order);
    juce::Random random (1);

    for (auto& pair : signal)
        pair = { random.nextDouble(), random.nextDouble() };

    measureAgainst (state, BareFftwPair (order), [&] { fft.doFft (spectrum, signal, order, scratch); });
}

BENCHMARK (doFft)->ArgName ("order")->Arg (10)->Arg (13)->Arg (15)->UseManualTime()->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace kerv::bench
