/*
 * Checks that audio comes through the hosted plug-in bit for bit, with its own power on or off and
 * the host's bypass on or off, that processing allocates nothing, and that three channels are
 * turned down. The power is switched through the saved state, which is read back before any audio
 * plays, so that a restore without effect cannot pass for a silent success.
 */
#include "HostTest.h"

#include "host/SavedState.h"
#include "support/AllocationGuard.h"

namespace kerv::test
{
namespace
{

using namespace host;
using HostedAudio = FormatTest;

/** Noise with the samples that arithmetic of any kind would change. */
juce::AudioSampleBuffer createAwkwardSignal (int numChannels, int numSamples)
{
    using Limits = std::numeric_limits<float>;
    // A sum with zero turns -0 into +0, a flush to zero loses the denormal, and a gain above one
    // makes the largest float infinite.
    constexpr std::array oddities { -0.0f, Limits::denorm_min(), Limits::max(), Limits::infinity(),
                                    Limits::quiet_NaN() };

    // The oddities open the last channel, as far as they fit: a block of one sample holds only -0,
    // an empty one none.
    auto signal = makeNoise (numChannels, numSamples);
    signal.copyFrom (numChannels - 1, 0, oddities.data(), std::min<int> (numSamples, oddities.size()));
    return signal;
}

void expectAudioUnchanged (HostedPlugin& plugin, int numChannels)
{
    for (const int numSamples : { 0, 1, 333, HostedPlugin::blockSize, HostedPlugin::blockSize + 1, 20000 })
    {
        const auto original = createAwkwardSignal (numChannels, numSamples);
        auto input = original;
        // Halved noise differs from the input even if makeNoise repeats itself, so an output left
        // untouched fails.
        auto output = makeNoise (numChannels, numSamples);
        output.applyGain (0.5f);

        plugin.process (input, output);
        EXPECT_TRUE (isBitIdentical (output, original)) << numSamples << " samples";

        plugin.process (input, input);
        EXPECT_TRUE (isBitIdentical (input, original)) << numSamples << " samples in place";
    }

    EXPECT_EQ (plugin.getLatency(), 0);
}

TEST_P (HostedAudio, LeavesAsItCame)
{
    for (const int numChannels : { 1, 2 })
    {
        const auto plugin = create (numChannels);

        for (const bool isPowerOff : { false, true })
        {
            const SavedState state (*plugin);
            state.getRoot().setAttribute ("bypassed", isPowerOff);
            state.restoreInto (*plugin);
            ASSERT_EQ (SavedState (*plugin).getRoot().getBoolAttribute ("bypassed"), isPowerOff);

            for (const bool hostBypasses : { false, true })
            {
                SCOPED_TRACE (testing::Message() << numChannels << " channels, power off " << isPowerOff
                                                 << ", host bypass " << hostBypasses);
                plugin->setBypassed (hostBypasses);
                expectAudioUnchanged (*plugin, numChannels);
            }
        }
    }
}

TEST_P (HostedAudio, AllocatesNothing)
{
    const auto plugin = create();
    auto block = makeNoise (2, HostedPlugin::blockSize);

    // Made after what allocates and gone before the block and the plug-in are freed.
    const AllocationGuard guard;

    for (int i = 0; i < 40; ++i)
        plugin->process (block, block);
}

TEST_P (HostedAudio, HasNoMoreThanTwoChannels)
{
    // The text is matched too, as a library that fails to load must not count as a refusal.
    EXPECT_THAT ([] { std::ignore = create (3); },
                 testing::ThrowsMessage<std::runtime_error> (testing::HasSubstr ("the channels")));
}

KERV_TEST_ALL_FORMATS (HostedAudio);

} // namespace
} // namespace kerv::test
