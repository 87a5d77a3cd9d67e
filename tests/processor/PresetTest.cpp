/*
 * Saves presets that differ in their slope, then steps, picks, opens and undoes, so that the
 * slope's value tells which preset is in force. The preset list, history and slope belong to one
 * instance, and saving a file makes it the current preset, from which stepping starts. Menus and
 * dialogs are answered after the call that opens them, whereas the blocking file choice has to be
 * set beforehand. The files lie in a user and a factory folder, which the list reads as one
 * sequence.
 */
#include "foundation/model/Xml.h"
#include "processor/presets/UndoablePresetChange.h"

#include "support/JuceTest.h"
#include "support/TestInstance.h"

namespace kerv::test
{
namespace
{

using testing::ElementsAre;

struct PresetTest : JuceTest
{
    // Leaves the slope at the value and the saved file as the current preset. The file returned
    // can differ from the one passed in, as a missing extension is added; the save must succeed,
    // because its result is dereferenced.
    juce::File saveWithSlope (const juce::File& file, double value)
    {
        slope.setValue (value);
        return presets.savePresetFile (file)->getFile();
    }

    juce::File inUser (const char* path) const { return presets.getUserFolder().getChildFile (path); }

    TestInstance instance;
    // These references are initialised from the instance, so it has to be declared before them.
    PresetListBase& presets = instance.getPresets();
    KERVHistory& history = instance.getHistory();
    Parameter& slope = instance.getSettings().slope;
};

TEST_F (PresetTest, EquivalenceIgnoresIdentityButNoSetting)
{
    // Numbers may differ by rounding: 0.5000000001 equals 0.5, but 0.50001 does not. Exponents are
    // not read as numbers, so 1e0 and 1e+0 differ as text. The order of attributes is ignored and
    // that of children is not; a name is ignored on the root but counts on a child.
    const std::vector<std::tuple<const char*, const char*, bool>> cases {
        { "<a name='x' id='1' p='1' q='w'/>", "<a q='w' p='1.0' id='2'/>", true },
        { "<a><b instanceName='x' refid='1'/></a>", "<a><b instanceName='y' refid='2'/></a>", true },
        { "<a p='0.5'/>", "<a p='0.5000000001'/>", true },
        { "<a p='0.5'/>", "<a p='0.50001'/>", false },
        { "<a p='1'/>", "<a p='5.294967296'/>", false },
        { "<a p='1e0'/>", "<a p='1e+0'/>", false },
        { "<a p='1'/>", "<a q='1'/>", false },
        { "<a><b name='x'/></a>", "<a><b name='y'/></a>", false },
        { "<a><b p='1'/><b p='2'/></a>", "<a><b p='2'/><b p='1'/></a>", false },
        { "<a><b/></a>", "<a/>", false }
    };

    for (const auto& [first, second, equivalent] : cases)
        EXPECT_EQ (Preset (*readXmlText (first)).isEquivalent (Preset (*readXmlText (second))), equivalent) << first;
}

TEST_F (PresetTest, RenewedIdsStillReferToEachOther)
{
    const auto xml = readXmlText ("<a id='1'><b id='2' refid='1'/></a>");
    // The new ids are written into the same tree, and a refid has to follow the element it points
    // to: the child's refid of 1 must become the root's new id.
    renewPresetIds (*xml);

    EXPECT_EQ (xml->getStringAttribute ("id").length(), 32);
    EXPECT_EQ (xml->getFirstChildElement()->getStringAttribute ("refid"), xml->getStringAttribute ("id"));
    EXPECT_NE (xml->getFirstChildElement()->getStringAttribute ("id"), xml->getStringAttribute ("id"));
}

TEST_F (PresetTest, SteppingRunsThroughUserAndFactoryFilesAndUndoes)
{
    saveWithSlope (presets.getFactoryFolder().getChildFile ("c"), 3.0);
    saveWithSlope (inUser ("drums/b.txt"), 2.0);
    saveWithSlope (inUser ("a"), 1.0);
    writeFile (inUser ("broken.xml"), "<preset type='vantoril'");
    writeFile (inUser ("empty/foreign.xml"), "<preset type='other'/>");
    // The link leads from inside the user folder back to it, so a scan that followed it would find
    // the same files again and again.
    presets.getUserFolder().createSymbolicLink (inUser ("drums/loop"), true);

    EXPECT_FALSE (presets.hasPreviousPreset());

    // The order is a, drums/b.txt, c, with the user's files before the factory's and the two
    // unusable ones left out. The third step finds nothing after c and stays there instead of
    // wrapping round.
    for (const auto& [name, value] : { std::pair { "b.txt", 2.0 }, { "c", 3.0 }, { "c", 3.0 } })
    {
        presets.nextPreset (beginTransaction (&history, "step"));
        EXPECT_EQ (presets.getCurrentPresetName(), name);
        EXPECT_EQ (slope.getValue(), value);
    }

    EXPECT_EQ (presets.getPreviousFile(), inUser ("drums/b.txt.xml"));
    EXPECT_EQ (presets.getNextFile(), juce::File());
    // One undo leads from c back to b.txt although three steps were made, so the step that went
    // nowhere must not need an undo of its own.
    history.undo();
    EXPECT_EQ (slope.getValue(), 2.0);

    presets.showPresetMenu (&history, nullptr);
    EXPECT_THAT (dialogs.getMenuTexts(), ElementsAre ("factory", "user"));
    // The two items are a and the drums folder; a folder without a usable preset is not shown.
    EXPECT_EQ (dialogs.getMenuItem ("user").subMenu->getNumItems(), 2);
    dialogs.pick ("a");
    EXPECT_EQ (slope.getValue(), 1.0);

    inUser ("drums/loop").deleteFile();
}

TEST_F (PresetTest, FilesAddedOrRemovedByHandShowAtTheNextStepOrMenu)
{
    const auto ab = saveWithSlope (folders.root.getChildFile ("ab"), 3.0);
    const auto c = saveWithSlope (folders.root.getChildFile ("c"), 4.0);
    saveWithSlope (inUser ("b"), 2.0);
    saveWithSlope (inUser ("a"), 1.0);
    EXPECT_TRUE (presets.hasNextPreset());

    // The files change behind the list's back after it has been read. The next step has to go from
    // a to ab, not to the deleted b.
    ASSERT_TRUE (ab.moveFileTo (inUser ("ab.xml")));
    inUser ("b.xml").deleteFile();
    presets.nextPreset (&history);
    EXPECT_EQ (presets.getCurrentPresetName(), "ab");
    EXPECT_FALSE (presets.hasNextPreset());
    EXPECT_TRUE (presets.hasPreviousPreset());

    ASSERT_TRUE (c.moveFileTo (inUser ("c.xml")));
    // Opening the menu is enough to read the folder again: ab was last before, and now c follows
    // it.
    presets.showPresetMenu (&history, nullptr);
    EXPECT_EQ (dialogs.getMenuItem ("user").subMenu->getNumItems(), 3);
    EXPECT_TRUE (presets.hasNextPreset());
    dialogs.pick ("c");
    EXPECT_EQ (slope.getValue(), 4.0);

    inUser ("ab.xml").deleteFile();
    presets.previousPreset (&history);
    EXPECT_EQ (presets.getCurrentPresetName(), "a");
}

TEST_F (PresetTest, OnlySettingsMakeAPresetCountAsChanged)
{
    saveWithSlope (inUser ("a"), 1.0);
    slope.setValue (2.0, &history, "slope");
    deliverMessages();
    EXPECT_FALSE (presets.isCurrentPresetUnchanged());

    const auto file = saveWithSlope (inUser ("b"), 2.0);
    EXPECT_TRUE (presets.isCurrentPresetUnchanged());

    TestInstance other;
    // The other instance keeps its own name, which differs from the one in the file, and the
    // preset still counts as unchanged.
    other.getPresets().applyPresetFile (file, nullptr);
    EXPECT_EQ (other.getModel().getInstanceNameObject().getName(), "instance-2");
    EXPECT_TRUE (other.getPresets().isCurrentPresetUnchanged());
}

TEST_F (PresetTest, OpeningAFileUndoesToTheOldStateNameAndFile)
{
    const auto opened = saveWithSlope (inUser ("opened"), 1.0);
    const auto before = saveWithSlope (inUser ("before"), 2.0);
    // An edit that no file holds: undo must bring back 2.5, not the 2.0 stored in the file that
    // was current, so reloading that file would not do.
    slope.setValue (2.5);

    history.perform (std::make_unique<PresetListBase::UndoablePresetChange> (presets, opened));
    EXPECT_EQ (slope.getValue(), 1.0);

    history.undo();
    EXPECT_EQ (slope.getValue(), 2.5);
    EXPECT_EQ (presets.getCurrentPresetName(), "before");
    EXPECT_EQ (presets.getCurrentFile(), before);

    history.redo();
    EXPECT_EQ (presets.getCurrentFile(), opened);
    EXPECT_EQ (instance.getModel().getInstanceNameObject().getName(), "instance-1");
}

TEST_F (PresetTest, FilesThatAreNoPresetChangeNothing)
{
    saveWithSlope (inUser ("a"), 1.0);
    const auto state = instance.saveChunk();

    // The files are missing, malformed and of another type. The last one carries a uiscale, which
    // would show up in the saved state if it were applied before the type is checked.
    for (const auto& file : { inUser ("missing.xml"), writeFile (inUser ("broken.xml"), "<preset"),
                              writeFile (inUser ("foreign.xml"), "<preset type='other' uiscale='3'/>") })
    {
        EXPECT_EQ (presets.applyPresetFile (file, &history), nullptr);
        history.perform (std::make_unique<PresetListBase::UndoablePresetChange> (presets, file));
    }

    EXPECT_TRUE (instance.saveChunk() == state);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (PresetTest, WritingNeverStraysOrOverwritesUnasked)
{
    presets.writePresetXml (juce::XmlElement ("a"), "../outside.xml");
    presets.writePresetXml (juce::XmlElement ("a"), "inside.xml");
    EXPECT_FALSE (inUser ("../outside.xml").exists());

    presets.saveAs (nullptr);
    dialogs.choose (inUser ("inside"));
    // The name was chosen without its extension, so the collision with inside.xml shows only if
    // the extension is added before the check. Declining must leave the old content, whose root is
    // still a.
    dialogs.answerBox (false);
    EXPECT_EQ (readXmlFile (inUser ("inside.xml"))->getTagName(), "a");

    presets.saveAs (nullptr);
    dialogs.choose (inUser ("inside"));
    dialogs.answerBox (true);
    EXPECT_EQ (presets.getCurrentPresetName(), "inside");
}

TEST_F (PresetTest, ANameKeepsItsDotsAndGetsTheExtensionOnlyWhereItLacksIt)
{
    // Replacing whatever follows the last dot would turn both Lead 1.1 and Lead 1.2 into Lead
    // 1.xml. The second save would then ask about overwriting, which the check for an empty
    // message list would catch.
    for (const auto& [typed, file, name] : { std::tuple { "Lead 1.1", "Lead 1.1.xml", "Lead 1.1" },
                                             { "Lead 1.2", "Lead 1.2.xml", "Lead 1.2" },
                                             { "Pad.xml", "Pad.xml", "Pad" },
                                             { "v2.", "v2..xml", "v2." } })
    {
        presets.saveAs (nullptr);
        dialogs.choose (inUser (typed));
        EXPECT_TRUE (dialogs.boxMessages.empty()) << typed;
        EXPECT_EQ (presets.getCurrentPreset()->getFile().getFileName(), file);
        EXPECT_EQ (presets.getCurrentPresetName(), name);
    }

    dialogs.blockingFileChoice = inUser ("Bass 2.5");
    presets.writePresetXml (juce::XmlElement ("a"), {});
    EXPECT_TRUE (inUser ("Bass 2.5.xml").existsAsFile());
}

TEST_F (PresetTest, TheUsersDefaultComesBeforeTheFactorys)
{
    EXPECT_EQ (presets.loadDefaultPreset(), nullptr);

    // With no default file, loading falls back to a preset that exists, but that one does not
    // count as a default.
    saveWithSlope (inUser ("any"), 1.0);
    EXPECT_EQ (presets.loadDefaultPreset()->getName(), "any");
    EXPECT_FALSE (presets.hasDefaultPreset());

    saveWithSlope (presets.getFactoryDefaultFile(), 2.0);
    EXPECT_EQ (presets.getDefaultPresetFile(), presets.getFactoryDefaultFile());

    presets.saveAsDefault();
    EXPECT_EQ (presets.getDefaultPresetFile(), inUser ("default.xml"));
    // Index -1 means the factory's default even now that the user's own takes precedence
    // elsewhere.
    EXPECT_EQ (presets.loadPresetByIndex (-1)->getFile(), presets.getFactoryDefaultFile());
}

} // namespace
} // namespace kerv::test
