/*
 * Measures whole plug-in instances on blocks of 512 samples: one with its editor closed against a
 * copy, one with it open against bare transforms, and 64 against one. A project hands the blocks
 * round its instances, so a lap covers the same amount of audio however many there are.
 */
#include "BareFftwPair.h"
#include "Measure.h"
#include "support/Buffers.h"
#include "support/Messages.h"
#include "support/TestInstance.h"

#include <malloc.h>

namespace kerv::bench
{
namespace
{

constexpr int hostBlockSize = 512;

/** Prepared instances that take the host's blocks in turn. */
struct Project
{
    explicit Project (size_t numInstances) : instances (numInstances)
    {
        for (auto& instance : instances)
            instance.prepare (48000.0, hostBlockSize);

        test::deliverMessages();
    }

    // Counts blocks over all instances and finishes the round it has begun: 1024 blocks are 16
    // rounds of 64 instances. There must be at least one instance, or the count would not advance.
    void play (size_t numBlocks)
    {
        for (size_t played = 0; played < numBlocks; played += instances.size())
            for (auto& instance : instances)
                instance.processBlock (block, noMidi);
    }

    std::vector<test::TestInstance> instances;
    juce::AudioSampleBuffer block = test::makeNoise (2, hostBlockSize);
    juce::MidiBuffer noMidi;
};

// A single block is over too soon to be timed.
constexpr size_t blocksPerLap = 1024;

void processBlockWithEditorClosed (benchmark::State& state)
{
    Project project (1);
    auto copy = project.block;

    // Copies both channels as often as the project plays a block, so the two laps compare
    // directly. The clobber keeps the compiler from dropping copies that nobody reads.
    const auto copyBlocks = [&]
    {
        for (size_t i = 0; i < blocksPerLap; ++i)
        {
            for (int channel = 0; channel < copy.getNumChannels(); ++channel)
                copy.copyFrom (channel, 0, project.block, channel, 0, hostBlockSize);

            benchmark::ClobberMemory();
        }
    };

    measureAgainst (state, copyBlocks, [&] { project.play (blocksPerLap); });
    state.SetLabel ("against a plain copy; target 4");
}

void processBlockWithEditorOpen (benchmark::State& state)
{
    Project project (1);
    auto& settings = project.instances.front().getSettings();
    const auto editor = project.instances.front().openEditor();

    // Each lap plays one analysis block in host-sized pieces, for instance 16 calls for 8192
    // samples. The analysis block must hold at least 512 samples, or the lap would be empty.
    measureAgainst (state, BareFftwPair (settings.getOrder()),
                    [&] { project.play (static_cast<size_t> (settings.getBlockSize() / hostBlockSize)); });
    state.SetLabel ("a full block against two bare transforms; target 2");
}

void sixtyFourInstances (benchmark::State& state)
{
    // Large allocations get their own mappings, which glibc counts apart from the heap's arenas,
    // so both figures are added.
    const auto getHeapSize = [] { return static_cast<double> (mallinfo2().uordblks + mallinfo2().hblkhd); };

    // This instance exists before the first reading, so whatever is allocated once for all
    // instances is not charged to the 64.
    Project one (1);
    const auto heapBefore = getHeapSize();
    Project many (64);
    state.counters["kB_each"] = (getHeapSize() - heapBefore) / 64.0 / 1000.0;

    measureAgainst (
        state, [&] { one.play (blocksPerLap); }, [&] { many.play (blocksPerLap); });
    state.SetLabel ("against one instance on as much audio; targets 1.5 and 2000 kB");
}

BENCHMARK (processBlockWithEditorClosed)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (processBlockWithEditorOpen)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (sixtyFourInstances)->UseManualTime()->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace kerv::bench
