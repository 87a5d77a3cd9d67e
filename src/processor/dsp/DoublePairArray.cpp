/*
 * Stores stereo audio as pairs of doubles in storage that is reused until a longer block arrives.
 * Copying allocates for the pairs in use, not for the spare capacity, while moving and swapping
 * exchange the pointers.
 */
#include "processor/dsp/DoublePairArray.h"

namespace kerv
{

DoublePairArray::DoublePairArray (int numPairs)
{
    resize (numPairs);
}

DoublePairArray::DoublePairArray (const DoublePairArray& other) : DoublePairArray (other.count)
{
    std::ranges::copy (other, begin());
}

DoublePairArray::DoublePairArray (DoublePairArray&& other) noexcept
{
    swap (other);
}

// The argument is already a copy or a moved value, so the old storage leaves with it.
DoublePairArray& DoublePairArray::operator= (DoublePairArray other) noexcept
{
    swap (other);
    return *this;
}

DoublePairArray DoublePairArray::fromStereoBuffer (const juce::AudioSampleBuffer& buffer)
{
    DoublePairArray array;
    array.pack (buffer);
    return array;
}

void DoublePairArray::pack (const juce::AudioSampleBuffer& buffer)
{
    resize (buffer.getNumSamples());

    const auto* first = buffer.getArrayOfReadPointers()[0];
    const auto* second = buffer.getArrayOfReadPointers()[1];

    // The second channel comes first: samples 0.25 in channel 0 and 0.5 in channel 1 become { 0.5,
    // 0.25 }.
    std::transform (second, second + count, first, begin(), [] (float a, float b) { return DoublePair { a, b }; });
}

void DoublePairArray::resize (int numPairs)
{
    if (numPairs > capacity)
    {
        pairs = std::make_unique<DoublePair[]> (static_cast<size_t> (numPairs));
        capacity = numPairs;
    }

    // Shrinking keeps the capacity: 512, 256 and 512 pairs in turn allocate once.
    count = std::max (numPairs, 0);
}

void DoublePairArray::clear()
{
    std::ranges::fill (*this, DoublePair {});
}

void DoublePairArray::swap (DoublePairArray& other) noexcept
{
    std::swap (pairs, other.pairs);
    std::swap (count, other.count);
    std::swap (capacity, other.capacity);
}

} // namespace kerv
