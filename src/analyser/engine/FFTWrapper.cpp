/*
 * Builds one transform for each power of two up front, then passes every call on to the one for
 * its length.
 */
#include "analyser/engine/FFTWrapper.h"

#include "analyser/engine/FftwTransform.h"

#include <fftw3.h>

namespace kerv
{

FFTWrapper::FFTWrapper()
{
    // Only planning uses this scratch. Its arrays suit every length up to the largest, and it may
    // go afterwards because each later call brings its own.
    FFTScratch scratch (maxLog2Length);

    for (int log2Length = 1; log2Length <= maxLog2Length; ++log2Length)
        transforms.push_back (std::make_unique<FftwTransform> (log2Length, scratch));
}

FFTWrapper::~FFTWrapper()
{
    // Our copy of FFTW is unloaded with the plug-in, and would leave its planner behind in the host's heap.
    transforms.clear();
    // Has to follow the clearing: FFTW's cleanup leaves existing plans undefined, so they could no
    // longer be destroyed.
    fftw_cleanup();
}

void FFTWrapper::doFft (std::span<DoublePair> output, std::span<const DoublePair> input, int log2Length,
                        FFTScratch& scratch) const
{
    getTransform (log2Length).doFft (output, input, scratch);
}

void FFTWrapper::doFftInScratch (int log2Length, FFTScratch& scratch, int lane) const
{
    getTransform (log2Length).doFftInScratch (scratch, lane);
}

void FFTWrapper::doIfft (std::span<const DoublePair> input, std::span<DoublePair> output, int log2Length,
                         FFTScratch& scratch) const
{
    getTransform (log2Length).doIfft (input, output, scratch);
}

void FFTWrapper::rescale (std::span<DoublePair> values, int log2Length) const
{
    getTransform (log2Length).rescale (values);
}

const FFTRealFixLenInterface& FFTWrapper::getTransform (int log2Length) const
{
    jassert (log2Length >= 1 && log2Length <= maxLog2Length);
    // The first entry has length 2, so a log2Length of 10, for 1024 samples, is found at index 9.
    return *transforms[static_cast<size_t> (log2Length - 1)];
}

} // namespace kerv
