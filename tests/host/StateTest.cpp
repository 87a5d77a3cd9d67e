/*
 * Tests the state that a hosted plug-in hands out and takes back. SavedState edits a copy of it,
 * which reaches the plug-in through restoreInto or as raw bytes through setChunk and setState.
 * Some tests run per format, the others look at the VST3 wrapping and at instances of several
 * formats side by side. The damage tests note the bytes first, feed in broken ones and expect the
 * same bytes afterwards.
 */
#include "HostTest.h"

#include "host/SavedState.h"
#include "host/Vst3Plugin.h"

#include "support/FoundInputs.h"
#include "support/HangGuard.h"

namespace kerv::test
{
namespace
{

using namespace host;
using HostedState = FormatTest;
using StateAcrossFormats = HostTest;

juce::MemoryBlock toBlock (std::string_view bytes)
{
    return { bytes.data(), bytes.size() };
}

std::string toBytes (const juce::MemoryBlock& block)
{
    return { block.begin(), block.end() };
}

std::string chunkAround (std::string_view text)
{
    juce::MemoryOutputStream chunk;
    chunk << "VC2!";
    chunk.writeInt (static_cast<int> (text.size()));
    chunk.write (text.data(), text.size());
    return toBytes (chunk.getMemoryBlock());
}

// The plug-in itself stays as it is until the caller uses restoreInto; the damaged chunk test
// relies on that. The name has a two-byte UTF-8 letter and characters that XML must escape.
SavedState createEditedState (HostedPlugin& plugin)
{
    SavedState state (plugin);
    state.setInstanceName (juce::String::fromUTF8 ("Fl\xc3\xbcgel & <Bass>"));
    state.setSetting ("range", 61.25);
    state.setSetting ("order", 11.0);
    state.setEditorSize (640, 360);
    return state;
}

void expectEditedState (HostedPlugin& plugin)
{
    const SavedState state (plugin);
    EXPECT_EQ (state.getInstanceName(), juce::String::fromUTF8 ("Fl\xc3\xbcgel & <Bass>"));
    EXPECT_EQ (state.getSetting ("range"), 61.25);
    EXPECT_EQ (state.getSetting ("order"), 11.0);
    EXPECT_EQ (state.getRoot().getIntAttribute ("guiw"), 640);
}

TEST_P (HostedState, IsOneLineOfXmlBehindAMagicAndACount)
{
    const auto chunk = toBytes (create()->getChunk());

    EXPECT_EQ (chunk.substr (0, 4), "VC2!");
    // Nine bytes are not counted: the magic, the count itself and the closing zero. A chunk of
    // 1009 bytes must announce 1000.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (chunk.data() + 4), chunk.size() - 9);
    EXPECT_EQ (chunk.back(), '\0');
    EXPECT_THAT (
        chunk.substr (8, chunk.size() - 9),
        testing::MatchesRegex ("<vantoril instanceid=\"[0-9a-f]{32}\" guiw=\"900\" guih=\"500\" bypassed=\"0\" "
                               "version=\"1.7000000476837158203\" [^\n]*</vantoril>"));
}

TEST_P (HostedState, ComesBackWhenTheProjectIsReopened)
{
    juce::MemoryBlock project;
    juce::String analyserId;

    {
        const auto plugin = create();
        createEditedState (*plugin).restoreInto (*plugin);
        project = plugin->getChunk();
        analyserId = SavedState (*plugin).getAnalyserId();
    }

    const auto plugin = create();
    plugin->setChunk (project);

    expectEditedState (*plugin);
    EXPECT_EQ (SavedState (*plugin).getAnalyserId(), analyserId);
}

TEST_P (HostedState, IsNotChangedByADamagedChunk)
{
    const auto plugin = create();
    const auto before = toBytes (plugin->getChunk());
    // This edited state is not put into the plug-in, so a damaged chunk that got through would
    // show as a difference from the bytes before.
    const auto whole = toBytes (createEditedState (*plugin).toChunk());

    // Zero bytes are built with a length, because a literal would end at the first one. Four bytes
    // of 0xff read as -1 in a signed count. The last entry keeps the true count but puts 500 bytes
    // behind it that cannot occur in UTF-8.
    std::map<std::string, std::string> damagedChunks {
        { "only the header", whole.substr (0, 8) },
        { "cut off", whole.substr (0, whole.size() / 2) },
        { "another magic", "VC3!" + whole.substr (4) },
        { "a count of zero", "VC2!" + std::string (4, '\0') + whole.substr (8) },
        { "a negative count", "VC2!" + std::string (4, '\xff') + whole.substr (8) },
        { "no XML", whole.substr (0, 8) + std::string (500, '\xfe') },
    };

    for (const auto* found : foundHangs)
        damagedChunks.emplace (found, chunkAround (readFoundDocument (found)));

    const HangGuard guard ("restoring a damaged chunk", std::chrono::seconds (10));

    for (const auto& [damage, chunk] : damagedChunks)
    {
        plugin->setChunk (toBlock (chunk));
        EXPECT_EQ (toBytes (plugin->getChunk()), before) << damage;
    }
}

KERV_TEST_ALL_FORMATS (HostedState);

TEST_F (StateAcrossFormats, TheVst3StateIsAVst2BankAroundTheChunk)
{
    Vst3Plugin plugin (2);
    createEditedState (plugin).restoreInto (plugin);

    const auto state = plugin.getState();
    const auto contentSize = static_cast<int> (state.getSize()) - 176;

    juce::MemoryOutputStream expected;

    // The size after CcnK counts all that follows it: four words, 132 zeros and the content size
    // make 16 + 132 + 4 = 152, then comes the content.
    for (const int word : { 0x56737457 /* VstW */, 8, 1, 0, 0x43636e4b /* CcnK */, 152 + contentSize,
                            0x46424368 /* FBCh */, 2, 0x5661546f /* VaTo */, 0x10700 })
        expected.writeIntBigEndian (word);

    expected.writeRepeatedByte (0, 132);
    expected.writeIntBigEndian (contentSize);
    expected << "VC2!";

    EXPECT_EQ (toBytes (state).substr (0, 180), toBytes (expected.getMemoryBlock()));

    Vst3Plugin reloaded (2);
    reloaded.setState (state);
    expectEditedState (reloaded);
}

TEST_F (StateAcrossFormats, TheSizesAroundAVst3ChunkAreNotTrusted)
{
    Vst3Plugin plugin (2);
    const auto before = toBytes (plugin.getState());

    Vst3Plugin other (2);
    createEditedState (other).restoreInto (other);
    const auto whole = toBytes (other.getState());
    // Four bytes replace four, so nothing behind them moves. The word is measured up to its first
    // zero byte and must not contain one.
    const auto withWordAt = [&] (size_t offset, const char* word)
    { return std::string (whole).replace (offset, 4, word); };

    // The cut at 40 leaves just the ten header words. The content size follows 40 + 132 bytes,
    // hence offset 172.
    const std::map<std::string, std::string> damagedStates {
        { "cut off in the header", whole.substr (0, 40) },
        { "the header's size", withWordAt (4, "\x70\x70\x70\x70") },
        { "the chunk's size", withWordAt (172, "\x90\x90\x90\x90") },
        { "the trailer's size", withWordAt (whole.size() - 23, "\x70\x70\x70\x70") },
    };

    for (const auto& [damage, state] : damagedStates)
    {
        plugin.setState (toBlock (state));
        EXPECT_EQ (toBytes (plugin.getState()), before) << damage;
    }
}

TEST_F (StateAcrossFormats, InstancesOfAllFormatsKnowEachOther)
{
    std::vector<std::unique_ptr<HostedPlugin>> plugins;

    for (const auto format : allFormats)
    {
        plugins.push_back (HostedPlugin::create (format));
        EXPECT_EQ (SavedState (*plugins.back()).getInstanceName(), "instance-" + juce::String (plugins.size()));
    }

    for (const auto& viewer : plugins)
    {
        SavedState state (*viewer);

        for (const auto& other : plugins)
            if (other != viewer)
                state.addReference (SavedState (*other).getAnalyserId(), "side");

        // No instance has this new id, so the reference finds nothing. It is added last, which is
        // why the 1 stands last below, after the three other instances.
        state.addReference (juce::Uuid().toString(), "side");
        state.restoreInto (*viewer);

        // A reference that found its analyser saves all its switches. The other is kept as it came, with one.
        const SavedState saved (*viewer);
        std::vector<int> numSwitches;

        for (const auto* reference :
             saved.getRoot().getChildByName ("vantoril")->getChildByName ("analyserreferences")->getChildIterator())
            numSwitches.push_back (reference->getFirstChildElement()->getNumChildElements());

        EXPECT_THAT (numSwitches, testing::ElementsAre (testing::Gt (1), testing::Gt (1), testing::Gt (1), 1));
    }
}

} // namespace
} // namespace kerv::test
