/*
 * Tests connections that carry a source's value to a parameter, from the arithmetic and the menu
 * to undo, saving, loading and threads. The tests change connections through targets, sources or
 * lists and then read the rack's output, where a wrong connection shows up as a wrong number. With
 * nothing connected the output is 1, and the fixture's source adds 0.25 to the offset at full
 * depth, so 1.25 means one working connection. Changes that are passed on by message need
 * deliverMessages before the output is read. The last two tests run the audio side against a
 * thread that keeps changing connections.
 */
#include "parameters/controls/ParameterSlider.h"
#include "support/AllocationGuard.h"
#include "support/Messages.h"
#include "support/RackTest.h"

#include <gmock/gmock.h>
#include <thread>

namespace kerv::test
{
namespace
{

using testing::ElementsAre;
using Connections = juce::Array<ModulationConnection*>;

struct ModulationTest : RackTest
{
    // Each call starts a transaction of its own, so one undo takes back one connection. The result
    // is dereferenced, so tests that expect a refusal must call the target's own connect, which
    // returns null.
    ModulationConnection& connect (Parameter& target, int index = 0)
    {
        return *target.connect (source, index, beginTransaction (&history, "connect"));
    }

    // Choosing a source that is already connected disconnects it, so the same call serves both
    // ways. The slider lasts for one choice, and each call therefore builds its menu anew.
    void pickFromMenu (Parameter& target, const juce::String& text)
    {
        ParameterSlider slider (target);
        editor.addChildComponent (slider);
        slider.showOptionsMenu();
        dialogs.pick (text);
    }
};

TEST_F (ModulationTest, ConnectionsAddToAPlainValueAndScaleAGain)
{
    element.offset.setValue (0.5);
    element.gain.setLinear (2.0);
    EXPECT_NEAR (rack.getOutput(), 2.5, 1e-6);

    connect (element.offset).depth.setValue (-0.5);
    // The source stands at 0.25, so a depth of -0.5 takes 0.125 off the offset and leaves 2.375.
    EXPECT_NEAR (rack.getOutput(), 2.0 + 0.5 - 0.5 * 0.25, 1e-6);

    connect (element.gain).depth.setValue (0.75);
    // On a gain the depth blends between no change and the source. At 0.75 the factor is 0.25 *
    // 0.75 + 0.25 = 0.4375, which makes 2.0 into 0.875. With the offset of 0.375 the output is
    // 1.25.
    EXPECT_NEAR (rack.getOutput(), 2.0 * 0.25 * 0.75 + 0.25 * 2.0 + 0.375, 1e-6);

    // Here the values are left out: the gain starts from 1 and the offset from 0.
    std::array<float, 2> first { 1.0f, 1.0f }, second { 0.0f, 0.0f };
    element.processModulatedPair (first, second);
    EXPECT_FLOAT_EQ (first[1], 0.25f * 0.75f + 0.25f - 0.125f);
    EXPECT_FLOAT_EQ (second[1], -0.125f);
}

TEST_F (ModulationTest, EverySwitchTakesEffectAndCanBeSwitchedBack)
{
    auto& connection = connect (element.offset);
    // This source stands at 1, which leaves the gain as it is. Soloing the connection or its
    // source therefore silences the other one without adding anything to the output.
    auto& rival = *element.gain.connect (rack.sources.add ("one", 1.0), 0, nullptr);

    // The number is the output with the switch on. 1.0 also tells the loop that the target must
    // have no main connection left, whereas poly keeps it and merely gives another value.
    const std::tuple<const char*, std::function<void (bool)>, double> switches[] = {
        { "depth", [&] (bool on) { connection.depth.setValue (on ? 0.0 : 1.0); }, 1.0 },
        { "mute", [&] (bool on) { connection.setMuted (on, false); }, 1.0 },
        { "other's solo", [&] (bool on) { rival.setSoloed (on, false); }, 1.0 },
        { "source's mute", [&] (bool on) { source.setMuted (on, false); }, 1.0 },
        { "other source's solo", [&] (bool on) { rival.getSource()->setSoloed (on, false); }, 1.0 },
        { "voice-constant", [&] (bool on) { connection.setVoiceConstant (on); }, 1.0 },
        { "poly", [&] (bool on) { connection.setPoly (on); }, 0.75 },
    };

    for (const auto& [name, set, expected] : switches)
    {
        // Switching off again brings back 1.25, so each entry starts from the same state as the
        // first.
        for (const auto on : { true, false })
        {
            set (on);
            deliverMessages();
            EXPECT_EQ (rack.getOutput(), on ? expected : 1.25) << name;
            EXPECT_EQ (element.offset.getNumMainConnections(), on && expected == 1.0 ? 0 : 1) << name;
        }
    }
}

TEST_F (ModulationTest, TheLagIsOnePoleThatFollowsTheSampleRateAndNeverOvershoots)
{
    auto& connection = connect (element.offset);
    connection.lag.speed.setValue (0.5);
    deliverMessages();

    // The loop has no step of its own, as n counts up once per sample inside the formula. It runs
    // on over block borders, so the lag must carry its value from one block to the next. The first
    // two samples are 1.0625 and 1.109375.
    for (int n = 1; n <= 2 * Rack::blockSize;)
        for (const auto pair : rack.process())
            EXPECT_NEAR (pair.lane0, 1.0 + 0.25 * (1.0 - std::pow (0.75, n++)), 1e-12);

    rack.connections.prepare (88200.0, Rack::blockSize);
    EXPECT_EQ (connection.lag.getInputCoefficient(), 0.125);

    // A coefficient of 0.125 at 88200 Hz would grow to about 1.38 here if it simply followed the
    // rate, and the lag would shoot past its goal. Landing on exactly 2.0 in the first sample
    // shows that it stops at 1.
    rack.connections.prepare (8000.0, Rack::blockSize);
    source.level = 1.0;
    // Stands after the preparation, so that just the processing has to do without allocations.
    const AllocationGuard guard;
    EXPECT_EQ (rack.process()[0].lane0, 2.0);
}

TEST_F (ModulationTest, TheSameEndsAreConnectedOncePerIndex)
{
    connect (element.offset, 0);
    connect (element.offset, 1);
    EXPECT_EQ (element.offset.connect (source, 1, nullptr), nullptr);
    // Any index does not mean a free one: with the source already connected, this is refused as
    // well.
    EXPECT_EQ (element.offset.connect (source, ModulationTarget::anyIndex, nullptr), nullptr);
    EXPECT_EQ (rack.getOutput(), 1.5);

    element.gain.registerList (rack.connections);
    EXPECT_EQ (element.gain.connect (source, 0, nullptr), nullptr);
    EXPECT_EQ (element.dry.connect (source, 0, nullptr), nullptr);
}

TEST_F (ModulationTest, TheMenuConnectsAndDisconnectsUndoably)
{
    pickFromMenu (element.offset, "lfo");
    EXPECT_THAT (dialogs.getMenuTexts(), ElementsAre ("sources", "lfo", "create new source", "constant"));
    EXPECT_EQ (history.getUndoDescription(), "add modulation");
    EXPECT_EQ (rack.connections.getConnections().size(), 1);
    EXPECT_EQ (rack.getOutput(), 1.25);

    pickFromMenu (element.offset, "lfo");
    EXPECT_EQ (history.getUndoDescription(), "remove modulation");
    EXPECT_TRUE (rack.connections.getConnections().isEmpty());
    EXPECT_EQ (rack.getOutput(), 1.0);

    // The first undo takes back the removal and the second the connecting, so the output goes up
    // before it goes down.
    for (const auto expected : { 1.25, 1.0 })
    {
        history.undo();
        EXPECT_EQ (rack.getOutput(), expected);
    }

    history.redo();
    EXPECT_EQ (rack.getOutput(), 1.25);

    // A second list on the same chain, to check that the menu finds the right source when there
    // are several lists.
    TestSourceList more (&history);
    more.prepare (Rack::sampleRate, Rack::blockSize);
    more.add ("x");
    auto& last = more.add ("y");
    rack.chain.addSourceList (more);

    pickFromMenu (element.gain, "y");
    EXPECT_EQ (dialogs.getMenuItem ("y").itemID, 201);
    EXPECT_TRUE (last.hasConnectionTo (element.gain));
}

TEST_F (ModulationTest, ASourceMadeForAConnectionGoesWithItsLastOne)
{
    pickFromMenu (element.offset, "constant");
    auto& made = *rack.sources.getSource (1);
    // The made source now has two connections. Removing this one must leave it alone, and removing
    // the other must take it along.
    auto& second = *element.gain.connect (made, 0, &history);

    second.remove (true, beginTransaction (&history, "second"));
    EXPECT_EQ (rack.sources.getNumSources(), 2);

    element.offset.removeAllConnections (beginTransaction (&history, "first"));

    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ (getNames (rack.sources), "lfo");
        EXPECT_EQ (rack.connections.getNumListItems(), 0);
        history.undo();
        // Undo has to bring back the same object and not an equal one, as the reference from
        // before the removal is still used.
        EXPECT_EQ (rack.sources.getSource (1), &made);
        EXPECT_EQ (rack.getOutput(), 1.25);
        history.redo();
    }
}

TEST_F (ModulationTest, ASourceMadeForAConnectionGoesWithItsLastOneWithoutAHistoryToo)
{
    connect (element.offset);
    juce::XmlElement preset ("preset");
    element.offset.appendXml (preset, XmlMode::preset);

    using Route = std::function<void (Rack&, ModulationConnection&)>;
    // The number is how many sources remain. Reading the preset again replaces the connection, so
    // the old source goes and a new one comes; the other routes leave nothing.
    const std::tuple<const char*, Route, int> routes[] = {
        { "read again",
          [&] (Rack& bare, auto&) { bare.chain.getParameter (1)->loadXml (preset, XmlMode::preset, nullptr); }, 1 },
        { "removed without undo", [&] (Rack&, auto& connection) { connection.remove (false, &history); }, 0 },
        { "deleted", [] (Rack& bare, auto& connection) { bare.connections.deleteItem (connection); }, 0 },
        { "list cleared", [] (Rack& bare, auto&) { bare.connections.clear (nullptr); }, 0 },
    };

    for (const auto& [name, route, numLeft] : routes)
    {
        Rack bare (nullptr);
        bare.add ("bare").offset.loadXml (preset, XmlMode::preset, nullptr);
        ASSERT_EQ (bare.sources.getNumSources(), 1) << name;

        // Reading again runs three times, which would show sources piling up. The other routes
        // empty the list in their first round, and that ends the loop.
        for (int round = 0; round < 3 && bare.connections.getNumListItems() > 0; ++round)
            route (bare, *bare.connections.getTypedItem (0));

        EXPECT_EQ (bare.sources.getNumSources(), numLeft) << name;
        EXPECT_EQ (bare.getOutput(), numLeft == 1 ? 1.25 : 1.0) << name;
    }
}

TEST_F (ModulationTest, ASourceThatRefusesLeavesTheOthersOfTheSameDropConnected)
{
    auto& refusing = rack.sources.add ("refusing");
    refusing.refusesTargets = true;
    auto& other = rack.sources.add ("other", 0.5);

    const auto made =
        element.offset.connectAll ({ &source, &refusing, &other }, 0, beginTransaction (&history, "drop"));
    // A refusal leaves no null entry behind. The newest connection comes first, so the last source
    // of the drop is at the front. The output is 1 + 0.25 + 0.5.
    ASSERT_EQ (made.size(), 2u);
    EXPECT_EQ (made[0]->getSource(), &other);
    EXPECT_EQ (made[1]->getOwnerList(), &rack.connections);
    EXPECT_EQ (rack.getOutput(), 1.75);

    history.undo();
    EXPECT_EQ (rack.getOutput(), 1.0);
    history.redo();
    EXPECT_EQ (rack.getOutput(), 1.75);
}

TEST_F (ModulationTest, WithoutAHistoryTheMenuDisconnectsForGood)
{
    Rack bare (nullptr);
    auto& target = bare.add ("bare");
    bare.sources.add ("free");
    ParameterSlider slider (target.offset);

    for (const auto expected : { 1.25, 1.0 })
    {
        slider.showOptionsMenu();
        dialogs.pick ("free");
        EXPECT_EQ (bare.getOutput(), expected);
    }

    // The list must be empty and not merely silent, since without a history nothing could bring
    // the connection back.
    EXPECT_EQ (bare.connections.getNumListItems(), 0);
}

TEST_F (ModulationTest, AStateKeepsItsConnectionsInWhicheverOrderItsPartsAreRead)
{
    connect (element.offset);
    connect (element.gain).depth.setValue (0.5);
    connect (rack.add ("doomed").offset);
    // Takes away the target but not the connection, which stays in the list with one end. It must
    // be missing after loading, so 3 items become 2.
    rack.chain.deleteItem (*rack.chain.getTypedItem (1));
    ASSERT_EQ (rack.connections.getNumListItems(), 3);
    const auto output = rack.getOutput();

    juce::XmlElement xml ("rack");
    rack.sources.saveToXml (xml, XmlMode::state);
    rack.connections.saveToXml (xml, XmlMode::state);
    rack.chain.saveToXml (xml, XmlMode::state);

    // The sources are read first in both rounds. What changes is whether the connections are there
    // before their targets or after them.
    for (const auto listFirst : { true, false })
    {
        Rack loaded (nullptr);
        loaded.sources.loadFromXml (xml, XmlMode::state, nullptr);

        if (listFirst)
            loaded.connections.loadFromXml (xml, XmlMode::state, nullptr);

        loaded.chain.loadFromXml (xml, XmlMode::state, nullptr);

        if (! listFirst)
            loaded.connections.loadFromXml (xml, XmlMode::state, nullptr);

        EXPECT_EQ (loaded.connections.getNumListItems(), 2) << listFirst;
        EXPECT_EQ (loaded.getOutput(), output) << listFirst;
    }

    // What has lost an end is saved by nobody, and goes.
    rack.connections.loadFromXml (xml, XmlMode::state, &history);
    EXPECT_EQ (rack.connections.getNumListItems(), 2);
    EXPECT_EQ (rack.getOutput(), output);
}

TEST_F (ModulationTest, RemovingEitherEndTakesTheConnectionAlongUntilItIsUndone)
{
    connect (element.offset);

    // The undo at the end of each round restores both ends, so the second round starts with a
    // whole connection again.
    for (auto* end : std::initializer_list<AudioItem*> { &source, &element })
    {
        end->remove (true, beginTransaction (&history, "remove"));
        EXPECT_EQ (rack.connections.getNumListItems(), 0);
        history.undo();
        EXPECT_EQ (rack.getOutput(), 1.25);
    }
}

TEST_F (ModulationTest, AStateFindsItsSourcesByIdAndAPresetBringsItsOwn)
{
    auto& original = connect (element.offset, 3);
    original.depth.setValue (0.5);
    original.lag.speed.setValue (1.0);
    connect (element.gain).setMuted (true, true);

    // A host may save between releasing and preparing.
    rack.connections.release();

    // A state is saved with its sources, so the connection finds the one with the same id. A
    // preset is saved without them, so the connection must make a source that belongs to it and
    // has another id.
    for (const auto mode : { XmlMode::state, XmlMode::preset })
    {
        juce::XmlElement xml ("rack");
        rack.chain.saveToXml (xml, mode);

        if (mode == XmlMode::state)
            rack.sources.saveToXml (xml, mode);

        Rack loaded (nullptr);
        loaded.sources.loadFromXml (xml, mode, nullptr);
        loaded.chain.loadFromXml (xml, mode, nullptr);
        deliverMessages();

        ASSERT_EQ (loaded.connections.getNumListItems(), 2);
        // Just the offset's connection counts, with 0.25 * 0.5. The muted one is loaded too, which
        // makes two items, but it must not be running.
        EXPECT_EQ (loaded.getOutput(), 1.125);
        EXPECT_EQ (getRunningNames (loaded.connections), "modulation");

        const auto& copy = *loaded.chain.getParameter (1)->getConnections().getFirst();
        EXPECT_EQ (copy.getTargetIndex(), 3);
        EXPECT_TRUE (copy.hasLag());
        EXPECT_EQ (copy.getSource()->getId() == source.getId(), mode == XmlMode::state);
        EXPECT_EQ (copy.getSource()->isOwned(), mode == XmlMode::preset);
    }
}

TEST_F (ModulationTest, TheListShowsTheConnectionsOfOneEnd)
{
    auto& fixed = rack.sources.add ("fixed");
    fixed.setFixed (true);
    auto* first = &connect (element.offset);
    auto* second = &connect (element.gain);
    auto* third = element.offset.connect (fixed, 0, nullptr);

    element.offset.showOwnConnections();
    // The newest connection comes first. The fixed source's connection is listed, but the source
    // itself is missing from the sources below.
    EXPECT_EQ (rack.connections.getConnections(), Connections ({ third, first }));
    EXPECT_EQ (rack.connections.getSources(), juce::Array<ModulationSource*> ({ first->getSource() }));

    rack.connections.showConnectionsOfSource (&source);
    EXPECT_EQ (rack.connections.getConnections(), Connections ({ second, first }));

    rack.connections.dropTargetFromView (&element.gain);
    EXPECT_EQ (rack.connections.getConnections(), Connections ({ first }));
    // The chain goes by parameter, the offset before the gain, and has the newest first within
    // each. The narrowed view of the list does not affect it.
    EXPECT_EQ (rack.chain.getConnections(), Connections ({ third, first, second }));
}

TEST_F (ModulationTest, TheEndsTheListAndTheHistoryCanDieInAnyOrder)
{
    // Must start in ascending order, as the loop ends when the permutations wrap around. That
    // gives all 24 orders of the four deaths.
    std::array order { 0, 1, 2, 3 };

    do
    {
        auto ownHistory = std::make_unique<KERVHistory>();
        auto sources = std::make_unique<TestSourceList> (ownHistory.get());
        auto list = std::make_unique<ModulationList> (ownHistory.get());
        auto target = std::make_unique<TestElement>();

        sources->prepare (Rack::sampleRate, Rack::blockSize);
        target->setConnectionSource (list.get());
        auto& from = sources->add ("from");
        from.render();
        target->offset.connect (from, 0, ownHistory.get());
        // This connection is removed undoably, so the history has something of the others in its
        // hands when its turn to die comes.
        target->gain.connect (from, 0, ownHistory.get())->remove (true, ownHistory.get());
        target->offset.showOwnConnections();

        const std::function<void()> deaths[] = { [&] { ownHistory.reset(); }, [&] { sources.reset(); },
                                                 [&] { list.reset(); }, [&] { target.reset(); } };

        for (const auto index : order)
        {
            deaths[index]();
            deliverMessages();
            // The history is left out, because the connection has to keep working after its death.
            // Once one of the other three is gone, the value must be 0 and the source must have no
            // reader.
            const auto isWhole = sources != nullptr && list != nullptr && target != nullptr;

            if (target != nullptr)
            {
                juce::XmlElement xml ("state");
                target->saveToXml (xml, XmlMode::preset);
                target->offset.renderModulation (0.0f, 1);
                EXPECT_EQ (target->offset.getBuffer().getSamples()[0], isWhole ? 0.25 : 0.0);
            }

            if (sources != nullptr)
            {
                auto numReaders = 0;
                from.forEachRunningConnection (ModulationSource::Readers::mono, [&] (const auto&) { ++numReaders; });
                EXPECT_EQ (numReaders, isWhole ? 1 : 0);
            }
        }
    } while (std::ranges::next_permutation (order).found);
}

TEST_F (ModulationTest, TheAudioThreadNeverMissesAConnectionWhileOthersComeAndGo)
{
    connect (element.offset);
    std::atomic<int> numBlocks { 0 }, numWrongBlocks { 0 };

    // Declared after the counters, so it is stopped and joined before they are destroyed.
    const std::jthread audioThread (
        [&] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); ++numBlocks, std::this_thread::yield())
                numWrongBlocks += rack.getOutput() != 1.25;
        });

    // Neither a silent source nor a neutral element changes the sound, in whatever state they are.
    for (int round = 0; round < 50 || numBlocks < 100; ++round)
    {
        auto& silent = rack.sources.add ("silent", 0.0);
        auto& neutral = rack.add ("neutral");
        auto& connection = *element.offset.connect (silent, 0, beginTransaction (&history, "connect"));
        neutral.offset.connect (silent, 0, &history);

        connection.lag.speed.setValue (0.5);
        connection.depth.setValue (0.5);
        connection.setPoly (true);

        for (const auto on : { true, false })
        {
            for (auto* item : std::initializer_list<AudioItem*> { &connection, &silent, &neutral })
                item->setMuted (on, false);

            element.setSoloed (on, false);
            deliverMessages();
        }

        history.undo();
        history.redo();
        neutral.moveTo (&rack.chain, 0, false, nullptr);
        rack.sources.deleteItem (silent);
        rack.chain.deleteItem (neutral);

        // Deleting the source leaves its connections in the list without one. They are cleared
        // away here, so the next round does not start with leftovers.
        for (auto* dead : rack.connections.getTypedItems())
            if (dead->getSource() == nullptr)
                rack.connections.deleteItem (*dead);

        history.clear();
    }

    EXPECT_EQ (numWrongBlocks, 0);
}

TEST_F (ModulationTest, TheAudioThreadNeverWaitsWhileConnectionsAreMadeAndChanged)
{
    const auto blocks = countBlocksThatWait (
        [&]
        {
            source.render();
            element.offset.renderModulation (0.0f, Rack::blockSize);
        },
        [&]
        {
            for (int round = 0; round < 3; ++round)
            {
                auto& connection = connect (element.offset);
                connection.setPoly (true);
                connection.setVoiceConstant (true);
                connection.setPoly (false);
                connection.setVoiceConstant (false);
                connection.lag.speed.setValue (0.5);
                connection.remove (true, beginTransaction (&history, "remove"));
            }
        });

    // Without this check, a run in which no block ever asked would pass with zero waits.
    EXPECT_GT (blocks.numAsked, 0);
    EXPECT_EQ (blocks.numWaited, 0);
}

} // namespace
} // namespace kerv::test
