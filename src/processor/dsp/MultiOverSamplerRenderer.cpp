#include "processor/dsp/MultiOverSamplerRenderer.h"

#include "processor/dsp/FirDesign.h"

namespace kerv
{
namespace
{

constexpr double firBandwidth = 43000.0;
constexpr double kaiserBeta = 10.0;

/** Below this host rate, or while there is none, a fixed cutoff would lie above the host's Nyquist frequency. */
constexpr double lowestDesignRate = 44100.0;

} // namespace

MultiOverSampler::Renderer::Renderer (MultiOverSampler& oversamplerToFollow)
{
    setOversampler (&oversamplerToFollow);
}

MultiOverSampler::Renderer::~Renderer()
{
    setOversampler (nullptr);
}

void MultiOverSampler::Renderer::setOversampler (MultiOverSampler* newOversampler)
{
    if (oversampler == newOversampler)
        return;

    if (oversampler != nullptr)
        oversampler->removeListener (*this);

    oversampler = newOversampler;

    if (oversampler != nullptr)
    {
        const juce::ScopedLock scopedLock (oversampler->getLock());
        oversampler->addListener (*this);
        rebuild();
    }
}

void MultiOverSampler::Renderer::oversampledRateChanged (double)
{
    rebuild();
}

void MultiOverSampler::Renderer::rebuild()
{
    const auto& settings = oversampler->getSettingsInUse();
    const auto multiple = settings.getFactor();
    const auto isPolyphase = settings.getType() == FilterType::polyphase;

    upStages.assign (static_cast<size_t> (isPolyphase ? settings.getStageCount() : 0), {});
    downStages = upStages;
    fir.reset();

    if (! isPolyphase && multiple > 1)
    {
        const auto rate = multiple * std::max (settings.getSampleRate(), lowestDesignRate);
        const auto taps =
            designLowpassFir (settings.getLatencyPerPhase() * multiple + 1, firBandwidth, rate, kaiserBeta);
        fir.emplace().setUp (taps, multiple, 1.0);
    }
}

template <typename RunStage>
void MultiOverSampler::Renderer::runCascade (std::vector<HalfbandStage>& stages, DoublePairArray& in,
                                             DoublePairArray& out, RunStage runStage)
{
    if (stages.empty())
    {
        in.swap (out);
        return;
    }

    auto *source = &in, *spare = &scratch;

    for (auto& stage : stages)
    {
        runStage (stage, *source, &stage == &stages.back() ? out : *spare);
        std::swap (source, spare);
    }
}

void MultiOverSampler::Renderer::upsample (DoublePairArray& in, DoublePairArray& out)
{
    if (fir.has_value())
    {
        out.resize (in.size() * fir->getFactor());
        fir->interpolate (in, out);
        return;
    }

    runCascade (upStages, in, out,
                [] (HalfbandStage& stage, const DoublePairArray& source, DoublePairArray& target)
                {
                    target.resize (source.size() * 2);
                    stage.upsampleHalfband (source, target);
                });
}

void MultiOverSampler::Renderer::downsample (DoublePairArray& in, DoublePairArray& out)
{
    if (fir.has_value())
    {
        fir->decimate (in, out);
        return;
    }

    runCascade (downStages, in, out,
                [] (HalfbandStage& stage, const DoublePairArray& source, DoublePairArray& target)
                {
                    target.resize (source.size() / 2);
                    stage.downsampleHalfband (source, target);
                });
}

} // namespace kerv
