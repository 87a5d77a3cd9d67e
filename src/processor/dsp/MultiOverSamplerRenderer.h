#pragma once

#include "processor/dsp/FirResampler.h"
#include "processor/dsp/HalfbandStage.h"
#include "processor/dsp/MultiOverSampler.h"

namespace kerv
{

/** Takes one stream of pairs up to an oversampler's rate and down again.

    Rendering runs on the audio thread, under the lock of the oversampler that the renderer is bound to, and allocates
    only when a buffer has to grow. Filters are built for the settings in force whenever the renderer is given an
    oversampler, and again whenever that oversampler tells of a change.
*/
class MultiOverSampler::Renderer final : private MultiOverSampler::Listener
{
public:
    explicit Renderer (MultiOverSampler& oversamplerToFollow);
    ~Renderer() override;

    /** One whose "sync" is on stands for the oversampler it is linked to. Builds filters, so not on the audio
        thread. */
    void setOversampler (MultiOverSampler* newOversampler);

    /** Sizes the output. The input is used up: it may serve as scratch, or at 1x change places with the output. */
    void upsample (DoublePairArray& in, DoublePairArray& out);

    /** As upsample(), except that the caller sizes the output to the host's block. */
    void downsample (DoublePairArray& in, DoublePairArray& out);

private:
    /** With neither stages nor an FIR, the factor is 1. */
    struct Filters
    {
        std::vector<HalfbandStage> upStages, downStages;
        std::optional<FirResampler> fir;
    };

    [[nodiscard]] static Filters design (const MultiOverSampler& settings);

    void oversampledRateChanged (double) override;
    void rebuild();

    template <typename RunStage>
    void runCascade (std::vector<HalfbandStage>& stages, DoublePairArray& in, DoublePairArray& out, RunStage runStage);

    juce::WeakReference<MultiOverSampler> oversampler;
    Filters filters;
    DoublePairArray scratch;

    JUCE_DECLARE_NON_COPYABLE (Renderer)
};

} // namespace kerv
