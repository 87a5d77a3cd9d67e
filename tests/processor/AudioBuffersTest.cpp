/*
 * Checks how audio is cut into blocks and packed for processing, and which files count as audio.
 * Ramps serve as signals, since their values tell the channel and position of a sample, so a gap,
 * a repeat or swapped channels show in the numbers. The file test needs a fixture that supplies a
 * folder and answers file dialogs.
 */
#include "processor/dsp/AudioFormatManagerEx.h"
#include "processor/dsp/ConstantBufferSizeCollector.h"
#include "processor/dsp/DoublePairArray.h"

#include "support/JuceTest.h"

namespace kerv::test
{
namespace
{

using testing::ElementsAre;

/** Channel c counts up from `first + 100 c`. */
juce::AudioSampleBuffer makeRamp (int numChannels, int numSamples, int first)
{
    juce::AudioSampleBuffer buffer (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, static_cast<float> (first + 100 * channel + i));

    return buffer;
}

// Joins the blocks it receives into one run per channel, so the expectations see the stream and
// not its block limits. It reads channels 0 and 1 and so needs a collector of at least two
// channels.
struct BlockRecorder : ConstantBufferSizeCollectorClient
{
    void bufferCollected (ConstantBufferSizeCollector& block) override
    {
        left.insert (left.end(), block.getReadPointer (0), block.getReadPointer (0) + block.getNumSamples());
        right.insert (right.end(), block.getReadPointer (1), block.getReadPointer (1) + block.getNumSamples());
    }

    std::vector<float> left, right;
};

TEST (ConstantBufferSizeCollectorTest, BlocksFollowEachOtherWithoutGapsWhateverTheHostSends)
{
    ConstantBufferSizeCollector collector (2, 4, 1);
    BlockRecorder recorder;
    collector.addClient (recorder);
    // A client added twice still gets each block once, as no sample is repeated below.
    collector.addClient (recorder);

    // One silent sample from the constructor and these two make 3 of the 4 that a block needs. A
    // buffer without samples or without channels adds nothing.
    collector.collect (makeRamp (2, 2, 1));
    collector.collect (makeRamp (2, 0, 0));
    collector.collect (makeRamp (0, 9, 0));
    EXPECT_TRUE (recorder.left.empty());

    collector.collect (makeRamp (3, 6, 3));
    // The mono buffer fills both channels, hence 9, 10, 11 on the right. 1 + 2 + 6 + 4 samples
    // make 13: three blocks of 4, with the 12 left waiting.
    collector.collect (makeRamp (1, 4, 9));
    EXPECT_THAT (recorder.left, ElementsAre (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT (recorder.right, ElementsAre (0, 101, 102, 103, 104, 105, 106, 107, 108, 9, 10, 11));

    recorder.left.clear();
    // Resizing discards the waiting 12. Of 20, 21, 22 the first two form a block; the 22 is
    // completed after the client has gone.
    collector.setSize (2, 2, 0);
    collector.collect (makeRamp (2, 3, 20));
    collector.removeClient (recorder);
    collector.collect (makeRamp (2, 3, 30));
    EXPECT_THAT (recorder.left, ElementsAre (20, 21));
}

TEST (DoublePairArrayTest, PacksTheSecondChannelIntoTheFirstLaneAndKeepsItsStorage)
{
    auto pairs = DoublePairArray::fromStereoBuffer (makeRamp (2, 2, 1));
    const auto copy = pairs;
    const auto* storage = pairs.data();

    // Shrinking keeps the second pair in storage and clear() reaches only the first, so growing
    // again shows { 102, 2 } as it was.
    pairs.resize (1);
    pairs.clear();
    pairs.resize (2);

    EXPECT_EQ (pairs.data(), storage);
    EXPECT_THAT (std::span (pairs), ElementsAre (DoublePair { 0, 0 }, DoublePair { 102, 2 }));
    EXPECT_THAT (std::span (copy), ElementsAre (DoublePair { 101, 1 }, DoublePair { 102, 2 }));
    EXPECT_EQ (DoublePairArray::fromStereoBuffer (makeRamp (2, 0, 0)).data(), nullptr);
}

using AudioFormatManagerExTest = JuceTest;

TEST_F (AudioFormatManagerExTest, OffersOnlyFilesOfItsFormats)
{
    auto& manager = *AudioFormatManagerEx::getInstance();
    manager.registerFormat (std::make_unique<juce::WavAudioFormat>().release(), true);
    // Neither file is written here, so the answers rest on the extension alone.
    const auto wave = folders.root.getChildFile ("a.wav"), text = folders.root.getChildFile ("b.txt");

    EXPECT_EQ (manager.getFormatNameForFile (wave), "WAV file");
    EXPECT_FALSE (manager.isAudioFile (text));
    EXPECT_EQ (manager.getAudioFileWildcard(), "*.wav;*.bwf;");
    EXPECT_EQ (manager.filterAudioFiles ({ text.getFullPathName(), wave.getFullPathName() }),
               juce::StringArray (wave.getFullPathName()));

    dialogs.blockingFileChoice = wave;
    EXPECT_EQ (manager.chooseAudioFile(), wave);
    dialogs.blockingFileChoice = text;
    EXPECT_EQ (manager.chooseAudioFile(), juce::File());
}

} // namespace
} // namespace kerv::test
