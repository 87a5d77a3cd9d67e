/*
 * Runs whole plug-in instances as a host would: it processes blocks, switches bypass and offline
 * rendering, saves and restores state, and listens for change notices. The analyser has to pass
 * audio unchanged and without delay, so a second product, with a parameter and a latency of its
 * own, is used where those are needed. Notices arrive through the message loop, so the notice test
 * makes a change, lets the loop run for a set time and then counts. The last test drives a delay
 * line on its own.
 */
#include "analyser/Channels.h"
#include "support/AllocationGuard.h"
#include "support/Buffers.h"
#include "support/JuceTest.h"
#include "support/TestInstance.h"

#include "processor/frame/HostChangeNotice.h"

namespace kerv::test
{
namespace
{

/** Numbers its samples, so that a delay shows as a difference. */
juce::AudioSampleBuffer makeRamp (int numChannels, int first, int length)
{
    juce::AudioSampleBuffer ramp (numChannels, length);

    for (int channel = 0; channel < numChannels; ++channel)
        std::iota (ramp.getWritePointer (channel), ramp.getWritePointer (channel) + length, static_cast<float> (first));

    return ramp;
}

/** An effect with a parameter for the host and with real oversamplers, neither of which the analyser has. */
struct OtherProduct : MultiFXChainElementFactory
{
    struct Element : MultiFXChainElement
    {
        Element() : MultiFXChainElement (0) { addParameter (amount); }

        SimpleParameter amount { "amount", 0.0, 10.0, 5.0 };
    };

    juce::String getName() const override { return "other"; }

    std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) override
    {
        return std::make_unique<Element>();
    }
};

/** As the editor writes a setting. */
void setRatio (TestInstance& instance, int ratio)
{
    const juce::ScopedLock lock (instance.getLock());
    instance.getElement().realtimeOversampler.setRatio (ratio);
}

/** Runs the message loop for as long as a timer would take to come. */
void deliverMessagesFor (int milliseconds)
{
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (milliseconds);
    EXPECT_TRUE (deliverMessagesUntil ([until] { return juce::Time::getMillisecondCounter() > until; }));
}

/** Counts what the host hears of a changed state, as JUCE's wrappers hear it, with a rest time that keeps the test
    short and still lets a slow build make its edits well within it. */
class HostNoticeCounter final : private juce::AudioProcessorListener
{
public:
    static constexpr int restMs = 150;

    explicit HostNoticeCounter (KERVFrame& frame) : watched (frame)
    {
        frame.getHostNotice().setRestMs (restMs);
        watched.addListener (this);
    }

    ~HostNoticeCounter() override { watched.removeListener (this); }

    /** Runs the message loop for a moment after an edit, and answers how many notices have arrived since the last
        take(). */
    int atOnce()
    {
        // Half the rest time is too short for a notice that waits for changes to rest, so the ones
        // counted here were told immediately. The count is not reset, so the next take() includes
        // them.
        deliverMessagesFor (restMs / 2);
        return count;
    }

    /** Waits as long as a notice takes to arrive, and answers how many have since the last call. */
    int take()
    {
        // Twice the rest time lets a waiting notice come through before the count is returned and
        // reset.
        deliverMessagesFor (2 * restMs);
        return std::exchange (count, 0);
    }

private:
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        // A host callback can also report other changes, such as a new latency; those do not
        // count.
        count += details.nonParameterStateChanged ? 1 : 0;
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

    juce::AudioProcessor& watched;
    int count = 0;
};

using FrameTest = JuceTest;

TEST_F (FrameTest, TheAnalyserAddsNoLatencyAndAllocatesNothing)
{
    TestInstance instance;
    setRatio (instance, 2);
    instance.prepare();
    // Held until the end of the test, so the editor is open while audio is processed.
    const auto editor = instance.openEditor();

    // The same buffer goes through four times, in both bypass states, and must still match to the
    // bit. Whole numbers up to 19999 are exact in a float.
    const auto input = makeRamp (2, 0, 20000);
    auto output = input;

    // Hosts switch to offline rendering and back from the audio thread.
    for (const auto bypassed : { false, true })
    {
        instance.setBypassed (bypassed);

        for (const auto offline : { true, false })
        {
            // The guard covers the switch to offline and back as well as the processing. The
            // bypass is set before it, outside its scope.
            const AllocationGuard guard;
            instance.setNonRealtime (offline);
            instance.process (output);
            EXPECT_EQ (instance.getElement().isNonRealtime(), offline);
        }
    }

    EXPECT_TRUE (isBitIdentical (output, input));
    EXPECT_EQ (instance.getLatencySamples(), 0);
    EXPECT_EQ (instance.getNumParameters(), 0);
}

TEST_F (FrameTest, BypassingContinuesTheInputAsLateAsTheEffect)
{
    for (const auto numChannels : { 1, 2 })
    {
        TestInstance instance (std::make_unique<OtherProduct>());
        instance.setPlayConfigDetails (numChannels, numChannels, 48000.0, 512);
        instance.prepare();
        setRatio (instance, 1);
        EXPECT_EQ (instance.getLatencySamples(), 48);

        auto block = makeRamp (numChannels, 0, 100);
        instance.process (block);

        // The delay already holds 0 to 99 from the block that the effect processed, so the
        // bypassed output begins at 100 - 48 = 52 and not with silence.
        instance.setBypassed (true);
        block = makeRamp (numChannels, 100, 100);
        instance.process (block);
        EXPECT_TRUE (isBitIdentical (block, makeRamp (numChannels, 100 - 48, 100)));

        // Without compensation the bypass adds no delay: the block, which now starts at 52, comes
        // out as it went in.
        instance.compensate.setOn (false);
        instance.process (block);
        EXPECT_TRUE (isBitIdentical (block, makeRamp (numChannels, 100 - 48, 100)));

        instance.setNonRealtime (true);
        EXPECT_EQ (instance.getLatencySamples(), 0);
    }
}

TEST_F (FrameTest, AnElementsParametersReachTheHostAndThePresets)
{
    TestInstance instance (std::make_unique<OtherProduct>()), reloaded (std::make_unique<OtherProduct>());
    // The host's 0.25 of the range 0 to 10 is the 2.50 that the reloaded instance shows.
    instance.setParameter (0, 0.25f);
    reloaded.restoreChunk (instance.saveChunk());

    EXPECT_EQ (reloaded.getParameterName (0) + " " + reloaded.getParameterText (0), "amount 2.50");
    EXPECT_EQ (reloaded.getInputChannelName (3), "In 2 R");

    juce::PropertyPanel panel;
    instance.getProduct().addPropertySections (panel);
    EXPECT_EQ (panel.getSectionNames().joinIntoString (", "),
               "global settings, other, realtime oversampling, offline oversampling");
}

TEST_F (FrameTest, TheHostHearsOfTheUsersChangesAtOnceAndOfSizesOnlyOnceTheyRest)
{
    TestInstance instance, other;
    auto& history = instance.getHistory();
    auto& range = instance.getSettings().range;
    auto& ownSwitches = getSwitches (instance.getModel().getReferences().getMasterReference());
    auto& nameObject = instance.getModel().getInstanceNameObject();
    // A row in the second instance that shows the first one's analyser, so that a rename there
    // reaches the first.
    auto& rowInOther = other.getModel().getReferences().addReference (instance.getModel().getAnalyser(), nullptr);
    const auto ownName = nameObject.getName();
    HostNoticeCounter notices (instance), othersNotices (other);

    instance.getPresets().takeSnapshot();
    // Saved before the changes below, while the range is at 30 and the instance has its own name;
    // the restore at the end has to bring both back.
    const auto chunk = instance.saveChunk();
    EXPECT_EQ (notices.take(), 0) << "a snapshot taken";

    // As the notches of the wheel or the sizes of a drag come.
    const auto aMomentLater = [] { deliverMessagesFor (HostNoticeCounter::restMs / 8); };

    // 150 / 8 gives pauses of 18 ms, far below the rest time, so a series of sizes does not come
    // to rest before its last one.
    const auto resizeAMomentApart = [&] (std::vector<int> heights)
    {
        for (const auto height : heights)
        {
            instance.setEditorSize ({ 900, height });
            aMomentLater();
        }
    };

    struct Change
    {
        const char* name;
        std::function<void()> make;
        int toldAtOnce, toldInAll;
    };

    // The entries build on each other and must keep their order: the size taken back returns to
    // the 420 left by the ten sizes, and the undo and redo act on the step before them. Of five
    // quick steps the first is told at once and the other four share a second notice. A size
    // followed by a step needs one notice for both.
    const std::vector<Change> changes {
        { "a step", [&] { range.setValue (60.0, &history, "range"); }, 1, 1 },
        { "five steps a moment apart",
          [&]
          {
              for (int step = 1; step <= 5; ++step)
              {
                  range.setValue (60.0 - step, &history, "range");
                  aMomentLater();
              }
          },
          1, 2 },
        { "ten sizes a moment apart",
          [&] {
              resizeAMomentApart ({ 492, 484, 476, 468, 460, 452, 444, 436, 428, 420 });
          },
          0, 1 },
        { "a size offered and taken back",
          [&] {
              resizeAMomentApart ({ 1, 420 });
          },
          0, 0 },
        { "a size and a step",
          [&]
          {
              resizeAMomentApart ({ 400 });
              range.setValue (40.0, &history, "range");
          },
          1, 1 },
        { "its undo", [&] { history.undo(); }, 1, 1 },
        { "its redo", [&] { history.redo(); }, 1, 1 },
        { "a snapshot loaded", [&] { instance.getPresets().loadSnapshot (0, &history); }, 1, 1 },
        { "the bypass", [&] { instance.setBypassed (true); }, 1, 1 },
        { "a reset", [&] { instance.resetState(); }, 1, 1 },
        // No step of the history records these.
        { "a channel switched", [&] { ownSwitches.left.setOn (true); }, 1, 1 },
        { "a rename", [&] { nameObject.setName ("drums"); }, 1, 1 },
        { "a rename in another instance's row", [&] { rowInOther.setName ("bass"); }, 1, 1 },
    };

    for (const auto& change : changes)
    {
        change.make();
        EXPECT_EQ (notices.atOnce(), change.toldAtOnce) << change.name;
        EXPECT_EQ (notices.take(), change.toldInAll) << change.name;
    }

    // This counter has not been read before, so it covers the whole series of changes, including
    // the rename made in the second instance's own row.
    EXPECT_EQ (othersNotices.take(), 0) << "a rename of the instance that another one shows";

    instance.restoreChunk (chunk);
    EXPECT_EQ (notices.take(), 0) << "the host's own restore";
    EXPECT_EQ (range.getValue(), 30.0);
    EXPECT_EQ (getChoice (ownSwitches), "m");
    EXPECT_EQ (nameObject.getName(), ownName);

    // After a restore, the size to compare with is the restored one, so going to 1 and back leaves
    // nothing to tell.
    resizeAMomentApart ({ 1, instance.getEditorSize().height });
    EXPECT_EQ (notices.take(), 0) << "the restored size offered and taken back";
}

TEST_F (FrameTest, AVariableDelayStaysInsideItsRing)
{
    // Pairs each factor with the delay it must give from a base length of 8: 0.5 gives 4, 3.0 is
    // held at 8, and a factor that is not a number gives 0.
    for (const auto& [factor, length] : { std::pair { 0.0, 0 }, { 0.5, 4 }, { 3.0, 8 }, { std::nan (""), 0 } })
    {
        LatencyDelayLine delay;
        delay.setBaseLength (8);
        delay.prepare (10);
        delay.setFactor (factor);

        auto output = makeRamp (2, 0, 10);
        // Feeds 0 to 9 into the ring for the next call to draw on; the output of this one is
        // thrown away.
        delay.addDelayed (makeRamp (2, 0, 10), output);

        output = makeRamp (2, 0, 10);
        // Doubles the delayed signal and subtracts the old output. For a delay of 4, sample i is 2
        // * (10 + i - 4) - i = 12 + i, which is the ramp from 2 * (10 - 4). A read outside the
        // ring or at a wrong distance would break it.
        delay.mixDelayedInto (makeRamp (2, 10, 10), output, 2.0f, -1.0f);
        EXPECT_TRUE (isBitIdentical (output, makeRamp (2, 2 * (10 - length), 10))) << factor;
    }
}

} // namespace
} // namespace kerv::test
