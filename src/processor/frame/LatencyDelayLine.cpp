/*
 * Delays audio by whole samples through a ring, either in place or while mixing a delayed source
 * into other buffers. setLength() fixes the delay for pushHistory() and processDelayed(), which
 * move both positions together. The variable delay gets its length in followSettings() from base
 * length, factor and block size, and its mixing functions run through forEachDelayed(), which
 * moves readPosition alone.
 */
#include "processor/frame/LatencyDelayLine.h"

namespace kerv
{

void LatencyDelayLine::setLength (int numSamples)
{
    length = std::max (numSamples, 0);
    writePosition = readPosition = 0;
    ring.setSize (std::max (ring.getNumChannels(), stereo), length);
    ring.clear();
}

// Divides by length, so callers must have ruled out 0. With a length of 4, position 3 goes back to
// 0.
void LatencyDelayLine::advance()
{
    writePosition = (writePosition + 1) % length;
    readPosition = (readPosition + 1) % length;
}

void LatencyDelayLine::pushHistory (const juce::AudioSampleBuffer& buffer)
{
    if (length == 0 || buffer.getNumChannels() == 0)
        return;

    // A mono buffer fills both ring channels, as its channel index is held at 0.
    for (int i = 0; i < buffer.getNumSamples(); ++i, advance())
        for (int channel = 0; channel < stereo; ++channel)
            ring.setSample (channel, writePosition,
                            buffer.getSample (std::min (channel, buffer.getNumChannels() - 1), i));
}

void LatencyDelayLine::processDelayed (juce::AudioSampleBuffer& buffer)
{
    if (length == 0)
        return;

    for (int i = 0; i < buffer.getNumSamples(); ++i, advance())
    {
        for (int channel = 0; channel < std::min (stereo, buffer.getNumChannels()); ++channel)
        {
            // After setLength() both positions are the same slot, so the old sample must be taken
            // out before the new one replaces it. With a length of 3, the input a b c d comes out
            // as 0 0 0 a.
            const auto delayed = ring.getSample (channel, readPosition);
            ring.setSample (channel, writePosition, buffer.getSample (channel, i));
            buffer.setSample (channel, i, delayed);
        }
    }
}

//======================================================================================================================
void LatencyDelayLine::setBaseLength (int numSamples)
{
    baseLength = std::max (numSamples, 0);
    followSettings();
}

void LatencyDelayLine::setFactor (double newFactor)
{
    factor = newFactor;
    followSettings();
}

void LatencyDelayLine::prepare (int newBlockSize)
{
    blockSize = newBlockSize;
    followSettings();
}

void LatencyDelayLine::followSettings()
{
    if (blockSize > 0 && baseLength > 0)
        ring.setSize (stereo, baseLength, true, true);

    // Whatever the factor, no further than the ring reaches.
    const auto wanted = factor > 0.0 ? baseLength * factor : 0.0;
    // The fraction is dropped: a ring and base of 441 with a factor of 0.5 give 220 samples, and a
    // factor of 1.5 is held to 441.
    length = static_cast<int> (std::min (wanted, static_cast<double> (ring.getNumSamples())));

    writePosition = 0;
    readPosition = length > 0 ? blockSize % length : 0;
}

// Base length, factor and block size survive, so that prepare() can bring the delay back.
void LatencyDelayLine::release()
{
    ring.setSize (1, 0);
    length = writePosition = readPosition = 0;
}

template <typename Consume>
void LatencyDelayLine::forEachDelayed (const juce::AudioSampleBuffer& source, int numChannels, Consume consume)
{
    numChannels = std::min (numChannels, source.getNumChannels());

    // Added channels start silent, and those already there keep their past.
    if (length > 0 && numChannels > ring.getNumChannels())
        ring.setSize (numChannels, ring.getNumSamples(), true, true);

    for (int i = 0; i < source.getNumSamples(); ++i)
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto input = source.getSample (channel, i);
            // One slot serves both ways: it gives up the sample stored length samples ago and
            // takes the new one. A length of 0 passes the input straight on.
            consume (channel, i,
                     length > 0 ? std::exchange (*ring.getWritePointer (channel, readPosition), input) : input);
        }

        if (length > 0)
            readPosition = (readPosition + 1) % length;
    }
}

void LatencyDelayLine::addDelayed (const juce::AudioSampleBuffer& source, juce::AudioSampleBuffer& destination)
{
    addDelayedScaled (source, destination, 1.0f, 1.0f);
}

void LatencyDelayLine::addDelayedScaled (const juce::AudioSampleBuffer& source, juce::AudioSampleBuffer& destination,
                                         float gain0, float gain1)
{
    forEachDelayed (source, std::min (stereo, destination.getNumChannels()),
                    [&] (int channel, int i, float delayed)
                    { destination.addSample (channel, i, delayed * (channel == 0 ? gain0 : gain1)); });
}

void LatencyDelayLine::mixDelayedInto (const juce::AudioSampleBuffer& source, juce::AudioSampleBuffer& destination,
                                       float wet, float dry)
{
    // The destination can be dry input and output at once, because each dry sample is read before
    // it is overwritten.
    mixDelayed (source, destination, destination, wet, dry);
}

void LatencyDelayLine::mixDelayed (const juce::AudioSampleBuffer& source, const juce::AudioSampleBuffer& dry,
                                   juce::AudioSampleBuffer& output, float wet, float dryGain)
{
    forEachDelayed (source, std::min (dry.getNumChannels(), output.getNumChannels()),
                    [&] (int channel, int i, float delayed)
                    { output.setSample (channel, i, wet * delayed + dryGain * dry.getSample (channel, i)); });
}

} // namespace kerv
