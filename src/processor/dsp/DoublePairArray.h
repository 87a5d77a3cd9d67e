#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace kerv
{

/** One sample of two independent channels, laid out so that one vector instruction handles both. */
struct alignas (16) DoublePair
{
    double lane0, lane1;

    constexpr DoublePair operator+ (DoublePair other) const { return { lane0 + other.lane0, lane1 + other.lane1 }; }
    constexpr DoublePair operator- (DoublePair other) const { return { lane0 - other.lane0, lane1 - other.lane1 }; }
    constexpr DoublePair operator* (double gain) const { return { lane0 * gain, lane1 * gain }; }
    constexpr DoublePair& operator+= (DoublePair other) { return *this = *this + other; }
    constexpr bool operator== (const DoublePair&) const = default;
};

/** An array of DoublePairs whose storage only grows, so that the audio thread can reuse it block after block. */
class DoublePairArray
{
public:
    DoublePairArray() = default;
    explicit DoublePairArray (int numPairs);

    DoublePairArray (const DoublePairArray& other);
    DoublePairArray (DoublePairArray&& other) noexcept;
    DoublePairArray& operator= (DoublePairArray other) noexcept;

    /** Channel 1 goes into lane 0 and channel 0 into lane 1. The buffer needs at least two channels. */
    [[nodiscard]] static DoublePairArray fromStereoBuffer (const juce::AudioSampleBuffer& buffer);

    /** As fromStereoBuffer(), into this array's own storage. */
    void pack (const juce::AudioSampleBuffer& buffer);

    /** The contents are lost when the storage has to grow. */
    void resize (int numPairs);

    /** Sets every pair to zero. */
    void clear();

    void swap (DoublePairArray& other) noexcept;

    [[nodiscard]] int size() const { return count; }

    [[nodiscard]] DoublePair* data() { return pairs.get(); }
    [[nodiscard]] const DoublePair* data() const { return pairs.get(); }

    [[nodiscard]] DoublePair& operator[] (int index) { return data()[index]; }
    [[nodiscard]] const DoublePair& operator[] (int index) const { return data()[index]; }

    [[nodiscard]] DoublePair* begin() { return data(); }
    [[nodiscard]] const DoublePair* begin() const { return data(); }
    [[nodiscard]] DoublePair* end() { return data() + count; }
    [[nodiscard]] const DoublePair* end() const { return data() + count; }

private:
    std::unique_ptr<DoublePair[]> pairs;
    int count = 0, capacity = 0;
};

} // namespace kerv
