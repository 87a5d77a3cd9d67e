#pragma once

#include <complex>
#include <memory>

namespace kerv
{

/** The working memory of a transform. Each thread brings its own, so that none of them waits or allocates. */
class FFTScratch
{
public:
    /** Serves every length up to this one. */
    explicit FFTScratch (int maxLog2Length);

    [[nodiscard]] size_t getMaxLength() const { return maxLength; }

    /** Where a caller of FFTWrapper::doFftInScratch() leaves the samples of a lane, 0 or 1, and finds its bins 0 to N/2
        afterwards. The two lanes are transformed apart, so one lane's samples may change while the other's wait. */
    [[nodiscard]] double* getSamples (int lane) { return getLane (lane).samples.get(); }
    [[nodiscard]] const std::complex<double>* getBins (int lane) const { return getLane (lane).bins.get(); }

private:
    friend class FftwTransform;

    struct Deleter
    {
        void operator() (void* block) const;
    };

    struct Lane
    {
        explicit Lane (size_t length);

        std::unique_ptr<double[], Deleter> samples;
        std::unique_ptr<std::complex<double>[], Deleter> bins;
    };

    [[nodiscard]] const Lane& getLane (int lane) const { return lane == 0 ? lane0 : lane1; }
    [[nodiscard]] Lane& getLane (int lane) { return lane == 0 ? lane0 : lane1; }

    size_t maxLength;
    Lane lane0, lane1;
};

} // namespace kerv
