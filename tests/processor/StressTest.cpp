/*
 * Drives sixteen instances from three sides at once and checks that the sound leaves them bit for
 * bit as it came. The test's own thread acts as the user and is the one that replaces instances
 * and editors; four threads push audio through four tracks each, and one more saves and restores
 * states. Every track's lock keeps the audio and state threads off its instance while that is
 * being replaced. All instances must exist before the threads start, since the threads use them
 * without a null check.
 */
#include "analyser/model/StereoAnalyzerReference.h"
#include "editor/shell/KERVFrameGUI.h"
#include "processor/presets/UndoablePresetChange.h"

#include "support/AllocationGuard.h"
#include "support/Buffers.h"
#include "support/JuceTest.h"
#include "support/Pictures.h"
#include "support/TestInstance.h"

#include <semaphore>
#include <shared_mutex>

namespace kerv::test
{
namespace
{

constexpr size_t numTracks = 16, numAudioThreads = 4;
constexpr int numUserActions = 1000, blockSize = 512;

/** A host uses no instance while it creates or deletes it, and that is all that the lock stands for. */
struct Track
{
    // Held shared by audio and state calls, which may therefore overlap on one instance, and
    // exclusively by replaceInstance() alone.
    std::shared_mutex lifetime;
    std::unique_ptr<TestInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    // Needs no lock, since only the state thread touches it. It is empty until the track's first
    // save, so a restore may be handed an empty block.
    juce::MemoryBlock savedState;
};

class StressTest : public JuceTest
{
protected:
    void replaceInstance (Track& track)
    {
        // The editor must go before the instance it belongs to. Closing it ahead of the lock also
        // lets audio run on meanwhile, as it would in a host.
        track.editor.reset();

        // Waits for a running block or state call to end, then keeps new ones out until the new
        // instance is prepared.
        const std::unique_lock lock (track.lifetime);
        track.instance = std::make_unique<TestInstance>();
        track.instance->prepare (48000.0, blockSize);
        track.instance->setEditorSize ({ 300, 150 });
    }

    // Steps through the tracks by the number of audio threads, so that no two of them share a
    // track: the thread that starts at 1 plays 1, 5, 9 and 13.
    void play (const std::stop_token& stop, size_t firstTrack)
    {
        const auto input = makeNoise (2, blockSize);
        auto output = input;

        while (! stop.stop_requested())
        {
            for (auto i = firstTrack; i < numTracks; i += numAudioThreads)
            {
                // Taken before the guard, so that the guard's count covers process() and not the
                // locking.
                const std::shared_lock lock (tracks[i].lifetime);
                const AllocationGuard guard;
                tracks[i].instance->process (output);
            }

            // The output is never refilled from the input: each instance gets what the one before
            // it left, and a changed sample is carried on into the comparison.
            ASSERT_TRUE (isBitIdentical (output, input));
            ++numBlocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    }

    void saveAndRestore (const std::stop_token& stop)
    {
        for (juce::Random dice (1); ! stop.stop_requested();)
        {
            // Paced by the user, or under a sanitizer the message thread would do nothing but restore.
            if (! stateCallsDue.try_acquire_for (std::chrono::milliseconds (10)))
                continue;

            auto& track = pickTrack (dice);

            // Mostly the track's own state; another's makes their ids clash.
            const auto& state = (dice.nextInt (4) == 0 ? pickTrack (dice) : track).savedState;

            // Covers the track whose instance is called. A track that merely lends its saved state
            // needs no lock.
            const std::shared_lock lock (track.lifetime);

            if (dice.nextInt (4) == 0)
                track.instance->restoreChunk (state);
            else
                track.savedState = track.instance->saveChunk();

            ++numStateCalls;
        }
    }

    void actAsTheUser (juce::Random& dice)
    {
        auto& track = pickTrack (dice);
        // Read without the lifetime lock, because this thread is the only one that replaces
        // instances.
        auto& instance = *track.instance;
        auto& references = instance.getModel().getReferences();
        auto* history = beginTransaction (&instance.getHistory(), "action");

        const auto underLock = [&] (auto write)
        {
            const juce::ScopedLock lock (instance.getLock());
            write();
        };

        const auto pickReference = [&] {
            return dynamic_cast<StereoAnalyzer::Reference*> (
                references.getItem (dice.nextInt (references.getNumRows())));
        };

        // Draws 0 to 11. Adding or removing a reference owns two of the numbers and so comes up
        // twice as often; 11 alone reaches the default.
        switch (dice.nextInt (12))
        {
            // From here on the references taken above and the history point into a deleted
            // instance, so nothing after this call may use them.
            case 0: replaceInstance (track); break;
            case 1: track.editor = track.editor == nullptr ? instance.openEditor() : nullptr; break;
            case 2: underLock ([&] { instance.getSettings().order.setValue (8 + dice.nextInt (8), history); }); break;
            case 3: underLock ([&] { dice.nextBool() ? history->undo() : history->redo(); }); break;
            case 4: instance.getPresets().savePresetFile (presetFile); break;
            case 5: instance.getPresets().applyPresetFile (presetFile, history); break;
            case 6: pickReference()->setName (juce::String (dice.nextInt())); break;

            case 7:
                history->perform (
                    std::make_unique<PresetListBase::UndoablePresetChange> (instance.getPresets(), presetFile));
                break;

            case 8:
                underLock ([&] { pickReference()->getChannelSwitches().getSwitch (dice.nextInt (4))->setValue (1.0); });
                break;

            // Works as a toggle: a track's analyser that is not yet referenced is added, and one
            // that is gets removed if it allows that.
            case 9:
            case 10:
                if (auto& other = pickTrack (dice).instance->getModel().getAnalyser();
                    ! references.findReference (other))
                    references.addReference (other, history);
                else if (references.findReference (other)->canRemove())
                    references.findReference (other)->remove (true, history);

                break;

            default:
                if (track.editor != nullptr)
                {
                    track.editor->setSize (200 + dice.nextInt (200), 100 + dice.nextInt (100));
                    std::ignore = render (*track.editor);
                }
        }
    }

    Track& pickTrack (juce::Random& dice) { return tracks[static_cast<size_t> (dice.nextInt (numTracks))]; }

    const juce::File presetFile = folders.root.getChildFile ("preset.xml");
    std::array<Track, numTracks> tracks;
    std::atomic<int> numBlocks { 0 }, numStateCalls { 0 };
    std::counting_semaphore<> stateCallsDue { 0 };
};

TEST_F (StressTest, TheAudioStaysUntouchedWhateverUserAndHostDo)
{
    for (auto& track : tracks)
        replaceInstance (track);

    // Local to the test body, so the threads are stopped and joined before the fixture's tracks,
    // which they use, are destroyed.
    std::vector<std::jthread> threads;
    threads.emplace_back ([this] (const std::stop_token& stop) { saveAndRestore (stop); });

    for (size_t i = 0; i < numAudioThreads; ++i)
        threads.emplace_back ([this, i] (const std::stop_token& stop) { play (stop, i); });

    juce::Random dice (2);

    for (int i = 0; i < numUserActions; ++i)
    {
        // One permit for each action, so there are never more state calls than user actions.
        stateCallsDue.release();
        actAsTheUser (dice);
        deliverMessages();
    }

    // Guards against passing without a real overlap, for instance when the audio threads hardly
    // got to run.
    EXPECT_TRUE (deliverMessagesUntil ([this] { return numBlocks > 100 && numStateCalls > 100; }));
}

} // namespace
} // namespace kerv::test
