#pragma once

#include "analyser/engine/FFTRealFixLenInterface.h"
#include "foundation/services/Singleton.h"

namespace kerv
{

/** The process-wide transforms of every length from 2^1 to 2^18; see FFTRealFixLenInterface for their layout.

    Making the instance takes milliseconds and is not for the audio thread. Using it is safe on any number of threads,
    and neither locks nor allocates.
*/
class FFTWrapper final : public Singleton<FFTWrapper>
{
public:
    static constexpr int maxLog2Length = 18;

    void doFft (std::span<DoublePair> output, std::span<const DoublePair> input, int log2Length,
                FFTScratch& scratch) const;
    void doFftInScratch (int log2Length, FFTScratch& scratch, int lane) const;
    void doIfft (std::span<const DoublePair> input, std::span<DoublePair> output, int log2Length,
                 FFTScratch& scratch) const;
    void rescale (std::span<DoublePair> values, int log2Length) const;

private:
    friend Singleton;
    FFTWrapper();
    ~FFTWrapper() override;

    [[nodiscard]] const FFTRealFixLenInterface& getTransform (int log2Length) const;

    std::vector<std::unique_ptr<FFTRealFixLenInterface>> transforms;
};

} // namespace kerv
