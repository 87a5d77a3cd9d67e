/*
 * Drives a complete plug-in through JUCE's processor interface, as a host does: prepare() comes
 * before process(), and state travels as a memory block.
 */
#include "support/TestInstance.h"

namespace kerv::test
{

TestInstance::TestInstance (std::unique_ptr<XmlAbleFactory> factory)
{
    adoptProduct (std::make_unique<MultiFxProduct> (*this, std::move (factory)));
}

void TestInstance::prepare (double sampleRate, int maxBlockSize)
{
    // prepareToPlay() does not store these values itself, so getSampleRate() and getBlockSize()
    // depend on this call.
    setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    prepareToPlay (sampleRate, maxBlockSize);
}

void TestInstance::process (juce::AudioSampleBuffer& buffer)
{
    processBlock (buffer, noMidi);
}

juce::MemoryBlock TestInstance::saveChunk()
{
    juce::MemoryBlock chunk;
    getStateInformation (chunk);
    return chunk;
}

void TestInstance::restoreChunk (const juce::MemoryBlock& chunk)
{
    setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
}

// Close the previous editor first: JUCE returns one that is still open, which would then have two
// owners.
std::unique_ptr<juce::AudioProcessorEditor> TestInstance::openEditor()
{
    return std::unique_ptr<juce::AudioProcessorEditor> (createEditorIfNeeded());
}

} // namespace kerv::test
