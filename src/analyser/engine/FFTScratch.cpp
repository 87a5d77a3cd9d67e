#include "analyser/engine/FFTScratch.h"

#include <fftw3.h>

namespace kerv
{
namespace
{

/** A plan runs only on arrays that are aligned like the ones it was made with, which FFTW's allocator ensures. */
template <typename Element>
Element* allocateAligned (size_t count)
{
    auto* block = static_cast<Element*> (fftw_malloc (count * sizeof (Element)));

    if (block == nullptr)
        throw std::bad_alloc();

    // Touching the pages now spares the audio thread the faults.
    std::uninitialized_value_construct_n (block, count);
    return block;
}

} // namespace

void FFTScratch::Deleter::operator() (void* block) const
{
    fftw_free (block);
}

FFTScratch::Lane::Lane (size_t length)
    : samples (allocateAligned<double> (length)),
      bins (allocateAligned<std::complex<double>> (length / 2 + 1))
{
}

FFTScratch::FFTScratch (int maxLog2Length)
    : maxLength (size_t { 1 } << maxLog2Length),
      lane0 (maxLength),
      lane1 (maxLength)
{
}

} // namespace kerv
