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

/** Enough blocks for the 99.9th percentile to stand on a few dozen of them. */
constexpr int numBlocks = 1 << 15;

/** The peer: the stereo spectrum analyser of Debian's lsp-plugins-vst, at its defaults. */
const juce::File peerFile ("/usr/lib/vst/lsp-plugins/spectrum-analyzer-x2.so");

/** One instance with its editor open and the own curve of all four spectra, each block played into cold caches, and
    the bare transforms after each block, into caches as cold. bare_p999_ratio says how far the machine alone spreads
    a time. */
void blockInAHost (benchmark::State& state)
{
    test::TestInstance instance;
    auto& switches = dynamic_cast<StereoAnalyzer::Reference&> (*instance.getModel().getReferences().getReference (0))
                         .getChannelSwitches();
    switches.radioMode.setOn (false);

    for (int index = 0; index < StereoSpectra::count; ++index)
        ChannelSwitches::setWithoutRules (*switches.getSwitch (index), true);

    instance.prepare (48000.0, hostBlockSize);
    const auto editor = instance.openEditor();
    test::deliverMessages();

    auto block = test::makeNoise (2, hostBlockSize);
    juce::MidiBuffer noMidi;
    const BareFftwPair bare (instance.getSettings().getOrder());
    CacheEmptier emptyCaches;
    Stopwatch blockWatch, bareWatch;

    for (auto _ : state)
    {
        emptyCaches();
        state.SetIterationTime (blockWatch.time ([&] { instance.processBlock (block, noMidi); }));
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
BENCHMARK (againstThePeer)->Iterations (numBlocks)->UseManualTime()->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace kerv::bench
