/*
 * Measures what one stereo block costs from analysis to pixels, mostly as a ratio to a pair of
 * bare transforms, and what painting a frame costs. The benchmarks build their objects before the
 * loop, time single calls inside it and report those seconds themselves, which is why they are
 * registered with manual time. Where there is a baseline, it runs in the same iteration as the
 * work, so a busy spell of the machine falls on both. The ratios come from medians once the loop
 * has ended.
 */
#include "analyser/engine/StereoAnalyzerClient.h"
#include "analyser/model/StereoAnalyzerReference.h"
#include "analyser/ui/AnalyzerReferencesGraph.h"

#include "BareFftwPair.h"
#include "Measure.h"
#include "support/Buffers.h"
#include "support/FindComponent.h"
#include "support/Messages.h"
#include "support/Pictures.h"
#include "support/TestInstance.h"

namespace kerv::bench
{
namespace
{

/** An analyser at the default order, with clients for its four spectra in turn. */
struct Analysis
{
    explicit Analysis (int numClients)
    {
        for (int i = 0; i < numClients; ++i)
            clients.emplace_back (i % StereoSpectra::count, reference, analyser).attachSettings (settings);
    }

    void analyseBlock() { analyser.collect (block); }

    // The order of these members matters: the analyser and the block are built from the settings,
    // and destruction runs backwards, so the clients go before the reference and analyser they
    // were given.
    AnalyserSettings settings { 48000.0 };
    StereoAnalyzer analyser { settings };
    StereoAnalyzer::Reference reference;
    // A list never moves its elements, so each client keeps its address while further ones are
    // added.
    std::list<StereoAnalyzer::Client> clients;
    const juce::AudioSampleBuffer block = test::makeNoise (2, settings.getBlockSize());
};

void blockWithOneClient (benchmark::State& state)
{
    Analysis analysis (1);

    measureAgainst (state, BareFftwPair (analysis.settings.getOrder()), [&] { analysis.analyseBlock(); });
    state.SetLabel ("against two bare transforms; target 2");
}

void eachFurtherClient (benchmark::State& state)
{
    constexpr int numFurther = 7;
    // The second analysis has eight clients, so the extra time divided by seven is the cost of one
    // more. With medians of 30 and 65 microseconds and 20 for the bare pair, the ratio is 35 / 7 /
    // 20 = 0.25.
    Analysis one (1), many (1 + numFurther);
    const BareFftwPair bare (one.settings.getOrder());
    Stopwatch bareWatch, oneWatch, manyWatch;

    for (auto _ : state)
    {
        bareWatch.time (bare);
        oneWatch.time ([&] { one.analyseBlock(); });
        state.SetIterationTime (manyWatch.time ([&] { many.analyseBlock(); }));
    }

    state.counters["ratio"] = (manyWatch.getMedian() - oneWatch.getMedian()) / numFurther / bareWatch.getMedian();
    state.SetLabel ("against two bare transforms; target 0.25");
}

void mappingToPixels (benchmark::State& state)
{
    Analysis analysis (1);
    const BareFftwPair bare (analysis.settings.getOrder());
    Stopwatch bareWatch, mappingWatch;

    for (auto _ : state)
    {
        // The block goes in outside the timed call, so the analysis does not count towards the
        // mapping.
        analysis.analyseBlock();
        bareWatch.time (bare);
        state.SetIterationTime (mappingWatch.time ([&] { analysis.clients.front().advanceCurve (900, 500); }));
    }

    state.counters["ratio"] = mappingWatch.getMedian() / bareWatch.getMedian();
    state.SetLabel ("900 pixels against two bare transforms; target 2");
}

/** The whole editor in software, with fresh noise in each frame: up to four own curves, and the rest another's. */
void frame (benchmark::State& state)
{
    std::array<test::TestInstance, 2> instances;
    auto& viewer = instances.front();
    auto& references = viewer.getModel().getReferences();
    references.addReference (instances.back().getModel().getAnalyser(), nullptr);

    for (int i = 0; i < state.range (0); ++i)
    {
        // With eight curves, i from 0 to 3 picks reference 0 and 4 to 7 picks reference 1; a
        // larger argument would need more references. The switches come in the order 2, 3, 0, 1,
        // so a single curve uses switch 2.
        auto& reference =
            dynamic_cast<StereoAnalyzer::Reference&> (*references.getReference (i / StereoSpectra::count));
        ChannelSwitches::setWithoutRules (*reference.getChannelSwitches().getSwitch ((i + 2) % StereoSpectra::count),
                                          true);
    }

    // Without a slope, white noise stays inside the graph from end to end.
    viewer.getSettings().slope.setValue (0.0);
    viewer.getSettings().center.setValue (-28.0);
    viewer.setEditorSize ({ 900, 500 });

    for (auto& instance : instances)
        instance.prepare();

    const auto editor = viewer.openEditor();
    test::deliverMessages();

    const auto blockSize = viewer.getSettings().getBlockSize();
    auto noise = test::makeNoise (2, 64 * blockSize);
    juce::Random dice (1);
    // A software image keeps the painting on the processor, so the measured time does not depend
    // on a graphics card.
    juce::Image screen (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true, juce::SoftwareImageType());
    const auto& graph = test::find<AnalyzerReferencesGraph> (*editor);
    Stopwatch watch;

    const auto paintGraph = [&]
    {
        juce::Graphics g (screen);
        // The clip is the graph's area in the editor's coordinates, so only what lies there is
        // drawn.
        g.reduceClipRegion (editor->getLocalArea (&graph, graph.getLocalBounds()));
        editor->paintEntireComponent (g, true);
    };

    for (auto _ : state)
    {
        for (auto& instance : instances)
        {
            // This refers to the noise in place instead of copying it. The start is block 0 to 63,
            // so the last possible block ends exactly where the noise does. The fixed seed gives
            // each run the same sequence.
            juce::AudioSampleBuffer block (noise.getArrayOfWritePointers(), 2, dice.nextInt (64) * blockSize,
                                           blockSize);
            instance.process (block);
        }

        state.SetIterationTime (watch.time (paintGraph));
    }

    state.counters["median_ms"] = watch.getMedian() * 1.0e3;
    state.SetLabel ("target 6.25 ms for 8 curves");
    test::keepPicture (screen, "frame-" + juce::String (state.range (0)));
}

BENCHMARK (blockWithOneClient)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (eachFurtherClient)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (mappingToPixels)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (frame)->ArgName ("curves")->Arg (1)->Arg (8)->Iterations (200)->UseManualTime()->Unit (
    benchmark::kMillisecond);

} // namespace
} // namespace kerv::bench
