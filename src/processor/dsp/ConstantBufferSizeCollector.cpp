/*
 * Cuts a stream of input blocks into blocks of one fixed size and hands each full one to the
 * clients. The collector is itself the buffer being filled, so a client must use or copy the
 * samples during its callback, before later input overwrites them.
 */
#include "processor/dsp/ConstantBufferSizeCollector.h"

namespace kerv
{

ConstantBufferSizeCollector::ConstantBufferSizeCollector (int numChannelsToHold, int blockSize, int startPosition)
{
    setSize (numChannelsToHold, blockSize, startPosition);
}

int ConstantBufferSizeCollector::setSize (int numChannelsToHold, int blockSize, int startPosition)
{
    jassert (juce::isPositiveAndBelow (startPosition, blockSize));

    firstPosition = startPosition;
    juce::AudioSampleBuffer::setSize (numChannelsToHold, blockSize);
    reset();
    return startPosition;
}

void ConstantBufferSizeCollector::reset()
{
    clear();
    writePosition = firstPosition;
}

void ConstantBufferSizeCollector::collect (const juce::AudioSampleBuffer& input)
{
    const auto lastInputChannel = input.getNumChannels() - 1;

    // Some hosts flush a plug-in with a block that has a length but no channels.
    if (lastInputChannel < 0)
        return;

    for (int readPosition = 0; readPosition < input.getNumSamples();)
    {
        // Copies up to the end of the block or of the input, whichever comes first. With blocks of
        // 4, position 3 and 6 new samples, the counts are 1, 4 and 1, and two blocks go out.
        const auto count = std::min (getNumSamples() - writePosition, input.getNumSamples() - readPosition);

        for (int channel = 0; channel < getNumChannels(); ++channel)
            copyFrom (channel, writePosition, input, std::min (channel, lastInputChannel), readPosition, count);

        readPosition += count;
        writePosition += count;

        if (writePosition == getNumSamples())
        {
            writePosition = 0;

            // Going backwards, a client that removes itself in its callback shifts just those that
            // were already called.
            for (auto i = blockClients.size(); i-- > 0;)
                blockClients[i]->bufferCollected (*this);
        }
    }
}

void ConstantBufferSizeCollector::addClient (ConstantBufferSizeCollectorClient& client)
{
    if (std::ranges::find (blockClients, &client) == blockClients.end())
        blockClients.push_back (&client);
}

void ConstantBufferSizeCollector::removeClient (ConstantBufferSizeCollectorClient& client)
{
    std::erase (blockClients, &client);
}

} // namespace kerv
