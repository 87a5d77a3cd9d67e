/*
 * Sends test signals through single effect elements and then through a chain of them. The element
 * tests set up the oversamplers, run a buffer in blocks and measure what comes out: level, delay
 * and channels, and also whether memory is allocated or a lock is held at the wrong time. A tap
 * that sees the oversampled pairs lets a test replace, invert or count them. The chain tests
 * change the rack through menus, drops and XML, and compare names and output before and after an
 * undo.
 */
#include "foundation/dragdrop/GrovanTreeItemDragAndDropComponent.h"
#include "foundation/services/Keyboard.h"
#include "support/AllocationGuard.h"
#include "support/Buffers.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/RackTest.h"

#include <gmock/gmock.h>

#include <future>

namespace kerv::test
{
namespace
{

using enum MultiOverSampler::FilterType;
using testing::ElementsAre;

struct EffectElementTest : JuceTest
{
    // Sets the oversampler first, so that the element is prepared for these settings. A ratio of 0
    // leaves the rate alone and 1 doubles it.
    void prepare (int ratio, MultiOverSampler::FilterType type)
    {
        element.realtimeOversampler.setRatio (ratio);
        element.realtimeOversampler.setType (type);
        element.prepare (sampleRate, 0);
    }

    // Takes the signal by value and processes it in place, so the caller's buffer stays as it was.
    // The last block may be shorter: 4410 samples in blocks of 512 end with one of 314.
    juce::AudioSampleBuffer process (juce::AudioSampleBuffer signal, int blockSize = 512)
    {
        for (int start = 0; start < signal.getNumSamples(); start += blockSize)
        {
            juce::AudioSampleBuffer block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start,
                                           std::min (blockSize, signal.getNumSamples() - start));
            element.process (block);
        }

        return signal;
    }

    static double getSine (double frequency, double time)
    {
        return std::sin (juce::MathConstants<double>::twoPi * frequency * time);
    }

    static juce::AudioSampleBuffer makeTone (double frequency)
    {
        juce::AudioSampleBuffer tone (2, 2 * settled);

        for (int n = 0; n < tone.getNumSamples(); ++n)
            for (const auto channel : { 0, 1 })
                tone.setSample (channel, n, static_cast<float> (getSine (frequency, n / sampleRate)));

        return tone;
    }

    /** Relative to a full-scale sine. */
    static double getDecibels (const juce::AudioSampleBuffer& signal)
    {
        // A full-scale sine has an RMS of 1 / sqrt (2), so the factor makes it 0 dB. The second
        // half of channel 0 is measured, after the filters have settled: 2205 samples, or 50 whole
        // periods of 1000 Hz.
        return 20.0 * std::log10 (std::sqrt (2.0) * signal.getRMSLevel (0, settled, settled));
    }

    static constexpr double sampleRate = 44100.0;
    static constexpr int settled = 2205;

    TestElement element;
};

TEST_F (EffectElementTest, PassesTheAudioBandAndStopsWhatTheEffectMakesAboveIt)
{
    for (const auto type : { polyphase, linearPhase })
    {
        element.tap = nullptr;
        prepare (1, type);
        EXPECT_NEAR (getDecibels (process (makeTone (1000.0))), 0.0, 0.01);

        // Replaces the signal by 30 kHz at twice the sample rate. That is above the 22.05 kHz the
        // output can hold and would fold down to 14.1 kHz if the filter let it through. The
        // counter n lives on between blocks, which keeps the sine continuous.
        element.tap = [n = 0] (DoublePairArray& pairs) mutable
        {
            for (auto& pair : pairs)
                pair = DoublePair { 1.0, 1.0 } * getSine (30000.0, n++ / (2.0 * sampleRate));
        };

        EXPECT_LT (getDecibels (process (makeTone (1000.0))), -80.0);
    }
}

TEST_F (EffectElementTest, ReportsTheLatencyOfTheOversamplerInUse)
{
    prepare (2, linearPhase);
    ASSERT_EQ (element.getLatency(), 48);

    const auto tone = makeTone (1000.0);
    const auto output = process (tone);

    // The output trails the input by the reported 48 samples. The 50 compared span a little over
    // one period of 44.1 samples.
    for (int n = settled; n < settled + 50; ++n)
        EXPECT_NEAR (output.getSample (0, n), tone.getSample (0, n - 48), 1e-3);

    // Without sync the offline oversampler passes the signal untouched and adds no delay; with it,
    // the latency is that of the realtime one again.
    element.selectOversampler (true);
    element.offlineOversampler.sync.setValue (0.0);
    EXPECT_EQ (element.getLatency(), 0);
    EXPECT_TRUE (isBitIdentical (process (tone), tone));

    element.offlineOversampler.sync.setValue (1.0);
    EXPECT_EQ (element.getLatency(), 48);
}

TEST_F (EffectElementTest, BlockSizesChangeNothingAndGrownBuffersAreReused)
{
    element.dry.setValue (0.5);
    element.setChannelHint (5);
    auto noise = makeNoise (2, 600);

    for (const auto type : { polyphase, linearPhase })
    {
        // Preparing before each run empties filters and delays; otherwise the tail of one run
        // would carry into the next and the bits would differ.
        const auto processAfresh = [&] (int blockSize)
        {
            prepare (2, type);
            return process (noise, blockSize);
        };

        const auto whole = processAfresh (600);

        for (const auto blockSize : { 1, 37 })
            EXPECT_TRUE (isBitIdentical (processAfresh (blockSize), whole)) << blockSize;

        // The last run used blocks of at most 37, yet 600 samples must now fit without an
        // allocation, so buffers grown by the first run have to survive prepare().
        const AllocationGuard guard;
        element.process (noise);
    }
}

TEST_F (EffectElementTest, TheDrySignalStaysAlignedWithTheWetOneAsItsLatencyShrinks)
{
    element.dry.setValue (1.0);
    // The wet signal is the negated input and the dry one is added in full, so they cancel to
    // exactly zero when aligned from the first sample on. The latencies below go from long to
    // short, so a delay left over from 37 would show at 3 or 0.
    element.tap = [] (DoublePairArray& pairs)
    {
        for (auto& pair : pairs)
            pair = pair * -1.0;
    };

    for (const auto wetLatency : { 37, 3, 0 })
    {
        element.setChannelHint (wetLatency);
        prepare (1, polyphase);
        EXPECT_EQ (process (makeNoise (2, 100)).getMagnitude (0, 100), 0.0f) << wetLatency;
    }
}

TEST_F (EffectElementTest, ListenersAreToldOfChangesWhileRenderingCouldGoOn)
{
    /** Stands in for an audio thread, which may want to render while filters are built or a latency is reported. */
    struct Probe final : MultiOverSampler::Listener
    {
        explicit Probe (TestElement& e) : element (e) {}

        void oversampledRateChanged (double) override
        {
            ++numCalls;
            // Tries the locks from another thread, because a JUCE lock lets the thread that holds
            // it in again and would look free from here. get() waits for the answer, so the
            // counters are touched by the calling thread alone.
            numBlocked += std::async (std::launch::async, [this] { return ! canRender(); }).get();
        }

        bool canRender()
        {
            const juce::ScopedTryLock realtime (element.realtimeOversampler.getLock());
            const juce::ScopedTryLock offline (element.offlineOversampler.getLock());
            return realtime.isLocked() && offline.isLocked();
        }

        TestElement& element;
        int numCalls = 0, numBlocked = 0;
    } probe (element);

    element.realtimeOversampler.addListener (probe);
    element.offlineOversampler.addListener (probe);
    prepare (2, linearPhase);
    element.realtimeOversampler.minRate.setValue (96000.0);
    element.selectOversampler (true); // tells the oversamplers nothing: both renderers are built already
    element.offlineOversampler.sync.setOn (true);

    EXPECT_GE (probe.numCalls, 5);
    EXPECT_EQ (probe.numBlocked, 0);

    // The element outlives the probe, a local of this test, so the probe has to be taken off its
    // lists first.
    element.realtimeOversampler.removeListener (probe);
    element.offlineOversampler.removeListener (probe);
}

TEST_F (EffectElementTest, OnlyTheFirstSlotIsProcessedAndOutputsWithoutAnInputAreSilent)
{
    struct Case
    {
        int inputs, outputs;
        bool mono;
        std::array<float, 4> expected;
    };

    element.offset.setValue (0.5);

    // The offset of 0.5 reaches the processed channels only. Mono puts the first result, 1.5, into
    // the second channel too; with 3 channels in and out the first slot is channel 0 alone; with 2
    // in and 4 out the last two are cleared.
    for (const auto& [inputs, outputs, mono, expected] :
         { Case { 2, 2, false, { 1.5f, 2.5f, 3.0f, 4.0f } }, Case { 2, 2, true, { 1.5f, 1.5f, 3.0f, 4.0f } },
           Case { 3, 3, false, { 1.5f, 2.0f, 3.0f, 4.0f } }, Case { 2, 4, false, { 1.5f, 2.5f, 0.0f, 0.0f } } })
    {
        element.setNumChannels (inputs, outputs);
        element.mono.setValue (mono);
        prepare (0, polyphase);

        std::array samples { 1.0f, 2.0f, 3.0f, 4.0f };
        const std::array channels { &samples[0], &samples[1], &samples[2], &samples[3] };
        // The buffer refers to the four samples instead of owning memory, so the result can be
        // read from the array.
        juce::AudioSampleBuffer buffer (channels.data(), 4, 1);

        element.process (buffer);
        EXPECT_EQ (samples, expected);
    }
}

//======================================================================================================================
struct EffectChainTest : RackTest
{
    // Gives the modifiers to the drag and also holds them on the keyboard while the target is
    // asked and the item dropped. A failed ASSERT leaves only this function, so the calling test
    // goes on.
    void drop (AudioItem& item, VirtualDragAndDropTarget& target, juce::ModifierKeys modifiers = {})
    {
        auto& drag = *GrovanTreeItemDragAndDropComponent::getClearedInstance();
        drag.addDraggedObject (item);
        drag.setDragHistory (&history);
        drag.setModifiers (modifiers);

        const Keyboard::ScopedHold keys (modifiers);
        ASSERT_TRUE (target.isInterestedInDrag (drag));
        target.itemDropped (0, 0, drag);
    }

    MultiFXChain& chain = rack.chain;
};

TEST_F (EffectChainTest, TheMenuOffersTheKindsThatFitAndAddsUndoably)
{
    dialogs.blockingMenuChoice = "large";
    chain.createNewItem (beginTransaction (&history, "add"));
    EXPECT_THAT (dialogs.getMenuTexts(), ElementsAre ("small", "large"));
    EXPECT_EQ (getRunningNames (chain), "a large");
    EXPECT_EQ (chain.getNumParameters(), 9);
    EXPECT_EQ (chain.getParameter (9), nullptr);

    history.undo();
    EXPECT_EQ (getRunningNames (chain), "a");
    history.redo();
    EXPECT_EQ (chain.getTypedItem (1)->getChain(), &chain);

    // With the kind set, "small" alone is offered for new items, while the large one already in
    // the chain stays.
    chain.setKind (true);
    dialogs.blockingMenuChoice = {};
    EXPECT_EQ (chain.createNewItem (beginTransaction (&history, "add")), nullptr);
    EXPECT_THAT (dialogs.getMenuTexts(), ElementsAre ("small"));
    EXPECT_EQ (getNames (chain), "a large");
}

TEST_F (EffectChainTest, DropsMoveOrCopyAnElementWithItsConnections)
{
    element.offset.connect (source, 0, nullptr);
    rack.add ("b").gain.setLinear (2.0);

    // The outputs are those of an input of 1, with 0.25 added by each a and a doubling by b: "a b"
    // gives (1 + 0.25) * 2 = 2.5, "b a" gives 2 + 0.25, and a copy behind b adds another 0.25.
    const std::tuple<juce::ModifierKeys, const char*, double> drops[] = {
        { {}, "b a", 2.25 },
        { altKey, "a b a copy", 2.75 },
        { rightButton, "a b a copy", 2.75 },
    };

    dialogs.blockingMenuChoice = "copy";

    for (const auto& [modifiers, names, output] : drops)
    {
        drop (element, chain, modifiers);
        history.undo();
        history.redo();
        EXPECT_EQ (getRunningNames (chain), names);
        EXPECT_NEAR (rack.getOutput(), output, 1e-6);

        // One undo also has to take back the copy's connection, or a second one would stay in the
        // rack's list.
        history.undo();
        EXPECT_NEAR (rack.getOutput(), 2.5, 1e-6);
        EXPECT_EQ (getNames (rack.sources), "lfo");
        EXPECT_EQ (rack.connections.getNumListItems(), 1);
    }

    // Dropped on an element instead of the chain, b lands in front of it.
    drop (*chain.getItem (1), element);
    EXPECT_EQ (getRunningNames (chain), "b a");
}

TEST_F (EffectChainTest, ElementsOfEveryCategoryRoundTripThroughXmlAndLoadingCanBeUndone)
{
    auto& large = rack.add ("b", 1);
    large.dry.setValue (0.25);
    large.offset.setValue (0.5);
    large.offset.connect (source, 0, nullptr);
    large.realtimeOversampler.setRatio (1);
    large.realtimeOversampler.setType (linearPhase);
    element.setMuted (true, true);

    // Loading replaces the elements by new objects with the same settings, so saving again must
    // give the same text. The undo returns the very objects that were there, with their
    // connection.
    juce::XmlElement saved ("parent"), savedAgain ("parent");
    chain.saveToXml (saved, XmlMode::state);
    chain.loadFromXml (saved, XmlMode::state, beginTransaction (&history, "load"));
    chain.saveToXml (savedAgain, XmlMode::state);

    EXPECT_NE (chain.getItem (1), &large);
    EXPECT_EQ (savedAgain.toString(), saved.toString());
    EXPECT_EQ (getRunningNames (chain), "b");
    EXPECT_EQ (chain.getLatency(), 48);

    history.undo();
    EXPECT_THAT (chain.getTypedItems(), ElementsAre (&element, &large));
    EXPECT_TRUE (source.getConnections().size() == 1 && source.hasConnectionTo (large.offset));
}

TEST_F (EffectChainTest, ACopyAndAReloadedElementOversampleAsTheOriginalDoes)
{
    element.realtimeOversampler.minRate.setValue (96000.0);
    element.duplicate (&chain, nullptr);

    // Looks the elements up on each call, as loading replaces them. Each tap notes how many pairs
    // it sees, three per sample of the block.
    const auto expectThreefold = [this]
    {
        std::vector<int> sizes;

        for (auto* each : chain.getTypedItems())
        {
            EXPECT_EQ (each->getLatency(), 48);
            dynamic_cast<TestElement&> (*each).tap = [&sizes] (DoublePairArray& pairs)
            { sizes.push_back (pairs.size()); };
        }

        rack.process();
        EXPECT_THAT (sizes, ElementsAre (3 * Rack::blockSize, 3 * Rack::blockSize));

        // The taps refer to the local vector, so they must be gone before it is.
        for (auto* each : chain.getTypedItems())
            dynamic_cast<TestElement&> (*each).tap = nullptr;
    };

    expectThreefold();

    juce::XmlElement saved ("parent");
    chain.saveToXml (saved, XmlMode::state);
    chain.loadFromXml (saved, XmlMode::state, nullptr);
    expectThreefold();
}

TEST_F (EffectChainTest, ChangesOfElementsAndTheirParametersArePassedOn)
{
    ChangeCounter ofChain (chain.transporter), ofElement (element.transporter);
    deliverMessages();
    // Discards what the setup announced, so that the counts below start from zero.
    std::ignore = ofChain.take() + ofElement.take();

    element.gain.setValue (-6.0);
    EXPECT_EQ (ofElement.take(), 1);

    element.setName ("renamed");
    EXPECT_EQ (ofChain.take(), 1);
}

} // namespace
} // namespace kerv::test
