#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace kerv
{

/** A two-channel delay of whole samples. The functions that take buffers run on the audio thread; resizing must not
    overlap them. A length of 0 delays nothing.
*/
class LatencyDelayLine
{
public:
    /** Starts again from silence. */
    void setLength (int numSamples);
    [[nodiscard]] int getLength() const { return length; }

    /** Remembers the input without delaying it, so that processDelayed() can take over without a gap. */
    void pushHistory (const juce::AudioSampleBuffer& buffer);
    void processDelayed (juce::AudioSampleBuffer& buffer);

    //==================================================================================================================
    /** A variable delay inside an effect is a factor of a base length, which is the most that the ring can hold. */
    void setBaseLength (int numSamples);
    void setFactor (double newFactor);
    [[nodiscard]] double getFactor() const { return factor; }

    void prepare (int newBlockSize);
    void release();

    void addDelayed (const juce::AudioSampleBuffer& source, juce::AudioSampleBuffer& destination);
    void addDelayedScaled (const juce::AudioSampleBuffer& source, juce::AudioSampleBuffer& destination, float gain0,
                           float gain1);

    /** destination = wet * delayed source + dry * destination */
    void mixDelayedInto (const juce::AudioSampleBuffer& source, juce::AudioSampleBuffer& destination, float wet,
                         float dry);

    /** output = wet * delayed source + dryGain * dry */
    void mixDelayed (const juce::AudioSampleBuffer& source, const juce::AudioSampleBuffer& dry,
                     juce::AudioSampleBuffer& output, float wet, float dryGain);

private:
    static constexpr int stereo = 2;

    void followSettings();
    void advance();

    template <typename Consume>
    void forEachDelayed (const juce::AudioSampleBuffer& source, int numChannels, Consume consume);

    juce::AudioSampleBuffer ring { stereo, 0 };
    int length = 0, writePosition = 0, readPosition = 0;
    int baseLength = 0, blockSize = 0;
    double factor = 0.0;
};

} // namespace kerv
