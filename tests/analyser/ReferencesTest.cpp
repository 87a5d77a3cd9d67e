/*
 * Checks that the references by which analysers of several instances show each other survive
 * saving, closing, reloading in any order, duplicating and presets. The fixture builds three
 * linked instances, keeps their saved chunks and closes them, so a test begins with no instance
 * alive and brings back the ones it needs from the chunks. The outcome is mostly compared as one
 * line of text per instance. Chunk sizes are compared too, which shows state that piles up unseen.
 */
#include "processor/presets/UndoablePresetChange.h"

#include "analyser/Channels.h"
#include "support/JuceTest.h"
#include "support/Mouse.h"
#include "support/TestInstance.h"

namespace kerv::test
{
namespace
{

AnalyserReferences& getReferences (TestInstance& instance)
{
    return instance.getModel().getReferences();
}

void refer (TestInstance& viewer, TestInstance& source, const juce::String& choice)
{
    setChoice (getSwitches (&getReferences (viewer).addReference (source.getModel().getAnalyser(), nullptr)), choice);
}

/** Each reference's name and channels, the own one first and the others sorted; one without an analyser gets a "?". */
juce::String describe (TestInstance& instance)
{
    // Messages still pending are delivered first, so the text shows what the instance settles on.
    deliverMessages();
    juce::StringArray own, others;

    // A reference to b with the choice "r" reads "b:r" while b lives and "b?r" once it is gone.
    for (auto* reference : getReferences (instance).getItems())
        (reference->isOwn() ? own : others)
            .add (reference->getName() + (reference->getAnalyser() != nullptr ? ":" : "?")
                  + getChoice (getSwitches (reference)));

    // Sorting makes the text independent of the order in which references were added or restored.
    others.sort (false);
    own.addArray (others);
    return own.joinIntoString (" ");
}

/** Three instances a, b and c that look at each other, saved and closed. */
struct ReferencesTest : JuceTest
{
    ReferencesTest()
    {
        for (size_t i = 0; i < project.size(); ++i)
            project[i].emplace().getModel().getInstanceNameObject().setName (std::array { "a", "b", "c" }[i]);

        setChoice (getSwitches (getReferences (*a).getMasterReference()), "ls");
        refer (*a, *b, "r");
        refer (*a, *c, "lm");
        refer (*b, *a, "s");
        // The texts to expect from here on are "a:ls b:r c:lm", "b:m a:s" and "c:m".
        deliverMessages();

        for (size_t i = 0; i < project.size(); ++i)
            chunks[i] = project[i]->saveChunk();

        close();
    }

    void close()
    {
        for (auto& instance : project)
            instance.reset();
    }

    // Emplacing destroys an instance that is still in the slot before the new one is made, so its
    // chunk has to be saved beforehand.
    void load (size_t index) { project[index].emplace().restoreChunk (chunks[index]); }

    void loadAll()
    {
        for (size_t i = 0; i < project.size(); ++i)
            load (i);

        deliverMessages();
    }

    std::array<std::optional<TestInstance>, 3> project;
    // These are aliases of the array's slots, so they stay valid while instances are closed and
    // loaded again.
    std::optional<TestInstance>&a = project[0], &b = project[1], &c = project[2];
    std::array<juce::MemoryBlock, 3> chunks;
};

TEST_F (ReferencesTest, AProjectComesBackInAnyOrderOfCreationAndItsStateDoesNotGrow)
{
    // A copy is needed because the loop overwrites the chunks. Each pass loads what the one before
    // saved, so even slight growth would add up.
    const auto firstChunks = chunks;
    std::array<size_t, 3> order { 0, 1, 2 };

    for (const auto deliversMeanwhile : { false, true })
    {
        // The order starts sorted, so the loop takes all six permutations. The last step wraps
        // round to 0, 1, 2, which ends it and leaves the second run the same start.
        do
        {
            for (const auto index : order)
            {
                load (index);

                if (deliversMeanwhile)
                    deliverMessages();

                // A host may save before the project is complete.
                chunks[index] = project[index]->saveChunk();
                EXPECT_EQ (chunks[index].getSize(), firstChunks[index].getSize());
            }

            EXPECT_EQ (describe (*a), "a:ls b:r c:lm");
            EXPECT_EQ (describe (*b), "b:m a:s");
            EXPECT_EQ (describe (*c), "c:m");
            EXPECT_EQ (a->saveChunk().getSize(), firstChunks[0].getSize());
            close();
        } while (std::ranges::next_permutation (order).found);
    }
}

TEST_F (ReferencesTest, AStoredStateIsAppliedOnlyOnce)
{
    loadAll();
    auto& references = getReferences (*a);
    setChoice (getSwitches (references.getMasterReference()), "m");
    setChoice (getSwitches (references.findReference (b->getModel().getAnalyser())), "s");
    references.findReference (c->getModel().getAnalyser())->remove (true, &a->getHistory());

    // The arrival of another instance must not bring back the stored "ls" and "r", or the removed
    // reference to c, which is still alive.
    const TestInstance newcomer;
    EXPECT_EQ (describe (*a), "a:m b:s");

    chunks[0] = a->saveChunk();
    load (0);
    EXPECT_EQ (describe (*a), "a:m b:s");
}

TEST_F (ReferencesTest, ADuplicatedTrackGetsItsOwnIdAndOneMasterState)
{
    loadAll();
    TestInstance duplicate;
    duplicate.restoreChunk (chunks[0]);

    EXPECT_NE (duplicate.getModel().getAnalyser().getId(), a->getModel().getAnalyser().getId());
    EXPECT_EQ (describe (duplicate), "a:ls b:r c:lm");
    EXPECT_EQ (duplicate.saveChunk().getSize(), chunks[0].getSize());
    // The reference in b must stay with the original, though the duplicate was restored from the
    // same chunk.
    EXPECT_EQ (getReferences (*b).getReference (1)->getAnalyser(), &a->getModel().getAnalyser());
}

TEST_F (ReferencesTest, AReferenceOutlivesItsInstanceAndFindsItAgain)
{
    loadAll();
    b->getModel().getInstanceNameObject().setName ("bass");
    EXPECT_EQ (describe (*a), "a:ls bass:r c:lm");

    b.reset();
    EXPECT_EQ (describe (*a), "a:ls bass?r c:lm");
    // The size to match is that of a chunk saved while b was alive and had a shorter name.
    EXPECT_EQ (a->saveChunk().getSize(), chunks[0].getSize());

    // The chunk of b holds its old name, so "bass" turns back into "b".
    load (1);
    EXPECT_EQ (describe (*a), "a:ls b:r c:lm");
}

TEST_F (ReferencesTest, APresetBringsChannelsAndReferencesButNoIdentityAndCanBeUndone)
{
    loadAll();
    const auto file = folders.root.getChildFile ("preset.xml");
    const auto id = c->getModel().getAnalyser().getId();
    ASSERT_NE (a->getPresets().savePresetFile (file), nullptr);

    // Alt copies a click's choice to all references, and loading is no click.
    const Keyboard::ScopedHold hold (altKey);
    c->getHistory().perform (std::make_unique<PresetListBase::UndoablePresetChange> (c->getPresets(), file));
    // The preset also holds a's reference to c with "lm". In c that would point to itself, so just
    // its own "ls" and the one to b appear.
    EXPECT_EQ (describe (*c), "c:ls b:r");
    EXPECT_EQ (c->getModel().getAnalyser().getId(), id);

    c->getHistory().undo();
    EXPECT_EQ (describe (*c), "c:m");
}

TEST_F (ReferencesTest, ReferencesThatStatesDropAreParkedAtMostOncePerAnalyser)
{
    loadAll();
    const auto alone = c->saveChunk();
    const auto file = folders.root.getChildFile ("alone.xml");
    ASSERT_NE (c->getPresets().savePresetFile (file), nullptr);

    refer (*c, *a, "r");
    const auto showingA = c->saveChunk();
    // Weak references turn null when their object is deleted, which lets the test count the
    // survivors.
    std::vector<juce::WeakReference<AnalyserReference>> added;

    for (int round = 0; round < 6; ++round)
    {
        // Even rounds drop the reference through a chunk, odd ones through a preset with undo
        // history.
        if (round % 2 == 0)
            c->restoreChunk (alone);
        else
            c->getPresets().applyPresetFile (file, &c->getHistory());

        EXPECT_EQ (describe (*c), "c:m");
        added.emplace_back (&getReferences (*c).addReference (a->getModel().getAnalyser(), &c->getHistory()));
    }

    c->restoreChunk (alone);
    // Of the six references added, five must be deleted and one kept.
    EXPECT_EQ (std::ranges::count (added, nullptr), static_cast<long> (added.size()) - 1);

    // The one that is parked comes back for a state that names its analyser.
    c->restoreChunk (showingA);
    EXPECT_EQ (describe (*c), "c:m a:r");
    // It must be the very object added last, not a new one with the same choice.
    EXPECT_EQ (getReferences (*c).findReference (a->getModel().getAnalyser()), added.back().get());
}

TEST_F (ReferencesTest, NewInstancesAreNumberedAndShowTheirOwnMid)
{
    EXPECT_EQ (describe (a.emplace()), "instance-1:m");
    EXPECT_EQ (describe (b.emplace()), "instance-2:m");
    // The first instance keeps its number when the second arrives.
    EXPECT_EQ (describe (*a), "instance-1:m");
}

} // namespace
} // namespace kerv::test
