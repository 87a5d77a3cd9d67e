/*
 * Designs the filters for an oversampler's settings and runs a stream through them in both
 * directions. Binding to an oversampler, or a change it reports, leads to rebuild(), which designs
 * without a lock and swaps under it. upsample() and downsample() then use the FIR if there is one
 * and the half-band cascade otherwise; they take no lock themselves, so the caller must hold it.
 */
#include "processor/dsp/MultiOverSamplerRenderer.h"

#include "processor/dsp/FirDesign.h"

namespace kerv
{
namespace
{

constexpr double kaiserBeta = 10.0;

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
        // Listening starts before the build, so that a change in between is not missed.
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
    // The settings may be those of the linked oversampler, but the lock is that of the one the
    // renderer is bound to.
    auto built = design (oversampler->getSettingsInUse());

    {
        const juce::ScopedLock scopedLock (oversampler->getLock());
        std::swap (filters, built);
    }

    // The old filters are freed here, where nobody waits for them.
}

MultiOverSampler::Renderer::Filters MultiOverSampler::Renderer::design (const MultiOverSampler& settings)
{
    const auto multiple = settings.getFactor();
    Filters built;

    if (settings.getType() == FilterType::polyphase)
    {
        // At factor 1 the count is 0, and both cascades stay empty.
        built.upStages.resize (static_cast<size_t> (settings.getStageCount()));
        built.downStages.resize (built.upStages.size());
    }
    else if (multiple > 1)
    {
        // In units of the host's rate: the cutoff lies at its Nyquist frequency, halfway between the top of the audio
        // band and its first image, whatever the rate and the factor.
        const auto taps = designLowpassFir (settings.getLatencyPerPhase() * multiple + 1, 1.0, multiple, kaiserBeta);
        built.fir.emplace().setUp (taps, multiple, 1.0);
    }

    return built;
}

template <typename RunStage>
void MultiOverSampler::Renderer::runCascade (std::vector<HalfbandStage>& stages, DoublePairArray& in,
                                             DoublePairArray& out, RunStage runStage)
{
    // With no stage to run, swapping hands the samples over without copying them.
    if (stages.empty())
    {
        in.swap (out);
        return;
    }

    auto *source = &in, *spare = &scratch;

    // The buffers take turns so that no stage reads what it writes. Three stages run from in to
    // scratch, from scratch to in, and from in to out.
    for (auto& stage : stages)
    {
        runStage (stage, *source, &stage == &stages.back() ? out : *spare);
        std::swap (source, spare);
    }
}

void MultiOverSampler::Renderer::upsample (DoublePairArray& in, DoublePairArray& out)
{
    if (auto& fir = filters.fir)
    {
        out.resize (in.size() * fir->getFactor());
        fir->interpolate (in, out);
        return;
    }

    runCascade (filters.upStages, in, out,
                [] (HalfbandStage& stage, const DoublePairArray& source, DoublePairArray& target)
                {
                    target.resize (source.size() * 2);
                    stage.upsampleHalfband (source, target);
                });
}

void MultiOverSampler::Renderer::downsample (DoublePairArray& in, DoublePairArray& out)
{
    if (auto& fir = filters.fir)
    {
        fir->decimate (in, out);
        return;
    }

    runCascade (filters.downStages, in, out,
                [] (HalfbandStage& stage, const DoublePairArray& source, DoublePairArray& target)
                {
                    // Three stages take 512 pairs to 256, 128 and 64, so the last one arrives at
                    // the host's block length.
                    target.resize (source.size() / 2);
                    stage.downsampleHalfband (source, target);
                });
}

} // namespace kerv
