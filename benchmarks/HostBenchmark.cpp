#include "analyser/model/StereoAnalyzerReference.h"
#include "host/Vst2Plugin.h"

#include "BareFftwPair.h"
#include "Measure.h"
#include "support/Buffers.h"
#include "support/Messages.h"
#include "support/TestInstance.h"

namespace kerv::bench
{
namespace
{

constexpr int hostBlockSize = host::HostedPlugin::blockSize;

/** What a host may announce as the longest block while it plays in blocks of hostBlockSize. */
constexpr int announcedByBigHosts = 20000;

/** Enough blocks for the 99.9th percentile to stand on a few dozen of them. */
constexpr int numBlocks = 1 << 15;

/** The peer: the stereo spectrum analyser of Debian's lsp-plugins-vst, at its defaults. */
const juce::File peerFile ("/usr/lib/vst/lsp-plugins/spectrum-analyzer-x2.so");

/** An instance with its editor open and the own curve of all four spectra, prepared for blocks at most this long. */
struct ShownInstance
{
    explicit ShownInstance (int announcedBlockSize)
    {
        auto& reference =
            dynamic_cast<StereoAnalyzer::Reference&> (*instance.getModel().getReferences().getReference (0));
        auto& switches = reference.getChannelSwitches();
        switches.radioMode.setOn (false);

        for (int index = 0; index < StereoSpectra::count; ++index)
            ChannelSwitches::setWithoutRules (*switches.getSwitch (index), true);

        instance.prepare (48000.0, announcedBlockSize);
        editor = instance.openEditor();
        test::deliverMessages();
    }

    void process (juce::AudioSampleBuffer& block) { instance.processBlock (block, noMidi); }

    test::TestInstance instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    juce::MidiBuffer noMidi;
};

/** One instance, each block played into cold caches, and the bare transforms after each block, into caches as cold.
    bare_p999_ratio says how far the machine alone spreads a time. */
void blockInAHost (benchmark::State& state)
{
    ShownInstance shown (hostBlockSize);
    auto block = test::makeNoise (2, hostBlockSize);
    const BareFftwPair bare (shown.instance.getSettings().getOrder());
    CacheEmptier emptyCaches;
    Stopwatch blockWatch, bareWatch;

    for (auto _ : state)
    {
        emptyCaches();
        state.SetIterationTime (blockWatch.time ([&] { shown.process (block); }));
        emptyCaches();
        bareWatch.time (bare);
    }

    const auto baseline = bareWatch.getMedian();
    state.counters["bare_us"] = baseline * 1.0e6;
    state.counters["mean_ratio"] = blockWatch.getMean() / baseline;
    state.counters["p999_ratio"] = blockWatch.getPercentile (0.999) / baseline;
    state.counters["bare_p999_ratio"] = bareWatch.getPercentile (0.999) / baseline;
    state.SetLabel ("against two bare transforms; targets 0.15 for the mean, 2 for the 99.9th percentile");
}

/** The same blocks into two instances in turn: one prepared for them, and one for the far longer blocks that many hosts
    announce (their largest, or the offline one) while they play in these. */
void blockAnnouncedLonger (benchmark::State& state)
{
    ShownInstance announcedAsSent (hostBlockSize), announcedLonger (announcedByBigHosts);
    auto block = test::makeNoise (2, hostBlockSize);
    CacheEmptier emptyCaches;
    Stopwatch asSentWatch, longerWatch;

    for (auto _ : state)
    {
        emptyCaches();
        asSentWatch.time ([&] { announcedAsSent.process (block); });
        emptyCaches();
        state.SetIterationTime (longerWatch.time ([&] { announcedLonger.process (block); }));
    }

    state.counters["as_sent_p999_us"] = asSentWatch.getPercentile (0.999) * 1.0e6;
    state.counters["longer_p999_us"] = longerWatch.getPercentile (0.999) * 1.0e6;
    state.counters["mean_ratio"] = longerWatch.getMean() / asSentWatch.getMean();
    state.counters["p999_ratio"] = longerWatch.getPercentile (0.999) / asSentWatch.getPercentile (0.999);
    state.SetLabel ("against the same blocks announced as they come, which should cost as much");
}

/** The built library and the peer through the VST 2.4 interface, both editors open, their blocks in turn. */
void againstThePeer (benchmark::State& state)
{
    if (! peerFile.existsAsFile())
    {
        state.SkipWithError ("the peer is missing: install lsp-plugins-vst");
        return;
    }

    host::EditorWindow ownWindow ("vantoril"), peerWindow ("peer");
    host::Vst2Plugin own (2), peer (2, peerFile);
    own.openEditor (ownWindow);
    peer.openEditor (peerWindow);

    auto block = test::makeNoise (2, hostBlockSize);
    CacheEmptier emptyCaches;
    Stopwatch ownWatch, peerWatch;

    const auto playInto = [&] (host::HostedPlugin& plugin, Stopwatch& watch)
    {
        own.idle();
        peer.idle();
        emptyCaches();
        return watch.time ([&] { plugin.process (block, block); });
    };

    for (auto _ : state)
    {
        playInto (peer, peerWatch);
        state.SetIterationTime (playInto (own, ownWatch));
    }

    state.counters["own_mean_us"] = ownWatch.getMean() * 1.0e6;
    state.counters["own_p999_us"] = ownWatch.getPercentile (0.999) * 1.0e6;
    state.counters["peer_mean_us"] = peerWatch.getMean() * 1.0e6;
    state.counters["peer_p999_us"] = peerWatch.getPercentile (0.999) * 1.0e6;
    state.counters["mean_ratio"] = ownWatch.getMean() / peerWatch.getMean();
    state.counters["p999_ratio"] = ownWatch.getPercentile (0.999) / peerWatch.getPercentile (0.999);
    state.SetLabel ("against the peer; targets 0.75 for the mean, 1 for the 99.9th percentile");
}

BENCHMARK (blockInAHost)->Iterations (numBlocks)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (blockAnnouncedLonger)->Iterations (numBlocks)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (againstThePeer)->Iterations (numBlocks)->UseManualTime()->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace kerv::bench
