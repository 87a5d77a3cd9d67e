#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace kerv
{

class ConstantBufferSizeCollector;

/** Is handed each full block of a collector, on the thread that feeds it. */
class ConstantBufferSizeCollectorClient
{
public:
    virtual ~ConstantBufferSizeCollectorClient() = default;

    virtual void bufferCollected (ConstantBufferSizeCollector& collector) = 0;
};

/** Gathers host blocks of any size into blocks of one fixed size.

    collect() runs on the audio thread and never allocates; none of the other operations may overlap it.
*/
class ConstantBufferSizeCollector : public juce::AudioSampleBuffer
{
public:
    /** The first block begins with as many zeros as the start position says. */
    ConstantBufferSizeCollector (int numChannels, int blockSize, int startPosition);

    /** Drops what has been gathered. Returns the start position. */
    int setSize (int numChannels, int blockSize, int startPosition);
    void reset();

    /** An input with too few channels repeats its last one, so mono fills both sides. */
    void collect (const juce::AudioSampleBuffer& input);

    void addClient (ConstantBufferSizeCollectorClient& client);
    void removeClient (ConstantBufferSizeCollectorClient& client);

private:
    std::vector<ConstantBufferSizeCollectorClient*> blockClients;
    int writePosition = 0, firstPosition = 0;
};

} // namespace kerv
