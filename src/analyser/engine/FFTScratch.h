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

    size_t maxLength;
    Lane lane0, lane1;
};

} // namespace kerv
