/*
 * Checks what an instance writes as its state and what it takes back, either as a binary chunk or
 * as the XML tree. Most restored states come from instances that are already destroyed, so nothing
 * but the state itself can carry a value over. When a second thread restores, the settings change
 * once the test's own thread delivers its messages, yet a save must answer at once with the state
 * to come. Further tests cover the default file, a folder that cannot be written and a locale with
 * a decimal comma.
 */
#include "editor/skin/KERVSkin.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Files.h"

#include "support/JuceTest.h"
#include "support/TestInstance.h"

#include <clocale>
#include <thread>

namespace kerv::test
{
namespace
{

using testing::ElementsAre;

// Keeps the order of the attributes, so comparisons with the result also pin down the order in
// which they are written.
std::vector<std::string> getAttributeNames (const juce::XmlElement& xml)
{
    std::vector<std::string> names;

    for (int i = 0; i < xml.getNumAttributes(); ++i)
        names.push_back (xml.getAttributeName (i).toStdString());

    return names;
}

// Folds neighbours with the same tag into one entry, so a run of parameters counts once whatever
// its length. A tag that comes back after a different one is listed again.
std::vector<std::string> getChildTags (const juce::XmlElement& xml)
{
    std::vector<std::string> tags;

    for (const auto* child : xml.getChildIterator())
        if (tags.empty() || child->getTagName() != tags.back().c_str())
            tags.push_back (child->getTagName().toStdString());

    return tags;
}

// The state must contain the list element with a child in it, as neither is checked for null. The
// reference points into the state, so changes made through it alter that tree.
juce::XmlElement& getEmbeddedPreset (juce::XmlElement& state)
{
    return *state.getChildByName ("presetlistbase")->getFirstChildElement();
}

struct StateTest : JuceTest
{
    static juce::File getDefaultFile() { return getMakerUserFolder().getChildFile ("vantoril/default.xml"); }

    /** The state of an instance that the user has worked on, and that is gone again. */
    static juce::MemoryBlock makeUsedState()
    {
        TestInstance used;
        // The name holds a two-byte UTF-8 character and characters that XML must escape, so it
        // comes back intact only if both encodings work.
        used.getModel().getInstanceNameObject().setName (juce::CharPointer_UTF8 ("B\xc3\xa4sse & <co>"));
        used.getSettings().slope.setValue (3.25);
        used.setEditorSize ({ 640, 320 });
        used.setBypassed (true);
        return used.saveChunk();
    }
};

TEST_F (StateTest, AFreshInstanceSavesTheAgreedTree)
{
    const auto state = TestInstance().createStateXml();

    EXPECT_EQ (state->getTagName(), "vantoril");
    EXPECT_THAT (getAttributeNames (*state), ElementsAre ("instanceid", "guiw", "guih", "bypassed", "version", "name",
                                                          "skin", "uiscale", "showPopups"));
    EXPECT_THAT (getChildTags (*state),
                 ElementsAre ("KEYMAPPINGS", "presetlistbase", "parameters", "parameter", "vantoril"));
    // These are the digits of the 32-bit float nearest to 1.7, so the text changes if the version
    // is written from a double.
    EXPECT_EQ (state->getStringAttribute ("version"), "1.7000000476837158203");
    EXPECT_EQ (state->getIntAttribute ("guiw"), 900);

    const auto& list = *state->getChildByName ("presetlistbase");
    EXPECT_THAT (getAttributeNames (list), ElementsAre ("type", "id", "lastfile"));
    EXPECT_EQ (list.getStringAttribute ("type"), "vantoril");

    // The embedded preset lacks the instance's id, window size and bypass state, which stand on
    // the root alone.
    const auto& preset = getEmbeddedPreset (*state);
    EXPECT_THAT (getAttributeNames (preset), ElementsAre ("type", "version", "name", "skin", "uiscale", "showPopups"));
    EXPECT_EQ (preset.getStringAttribute ("name"), "(select preset)");
}

TEST_F (StateTest, AReloadBringsEverythingBackAndForgetsTheHistory)
{
    const auto chunk = makeUsedState();

    TestInstance reloaded;
    // Gives the restore something to undo and a setting to overwrite; otherwise the checks for an
    // empty history and an equal chunk would prove less.
    reloaded.getSettings().range.setValue (60.0, &reloaded.getHistory(), "range");
    reloaded.restoreChunk (chunk);

    EXPECT_EQ (reloaded.getModel().getInstanceNameObject().getName(), juce::CharPointer_UTF8 ("B\xc3\xa4sse & <co>"));
    EXPECT_EQ (reloaded.getSettings().getSlope(), 3.25);
    EXPECT_FALSE (reloaded.getHistory().canUndo());
    EXPECT_EQ (reloaded.saveChunk().toBase64Encoding(), chunk.toBase64Encoding());
}

TEST_F (StateTest, PartialAndAbsurdStatesAreTamed)
{
    TestInstance instance;
    // The missing width becomes 900 and the huge height is cut to the maximum. The parameter
    // directly under this root does not set the slope to 1.
    instance.setStateFromXml (*readXmlText ("<any guih='2147483647'><parameter name='slope' value='1'/></any>"));

    EXPECT_EQ (instance.getEditorSize().width, 900);
    EXPECT_EQ (instance.getEditorSize().height, KERVFrame::maxEditorSide);
    EXPECT_EQ (instance.getSettings().getSlope(), 4.5);

    // A Windows path and one that climbs out of its folder are emptied, while an absolute path is
    // kept. Reading /dev/zero to its end would never finish, so a restore must not try.
    for (const auto& [path, kept] : { std::pair { "C:\\skins\\a", "" }, { "../a", "" }, { "/dev/zero", "/dev/zero" } })
    {
        const auto state = instance.createStateXml();
        getEmbeddedPreset (*state).setAttribute ("skin", path);
        getEmbeddedPreset (*state).setAttribute ("uiscale", "nan");
        state->getChildByName ("presetlistbase")->setAttribute ("lastfile", path);
        instance.setStateFromXml (*state);

        EXPECT_EQ (instance.createStateXml()->getStringAttribute ("skin"), kept);
        EXPECT_FALSE (std::isnan (instance.getMultiFxProduct().getSkin().getUiScale()));
        EXPECT_TRUE (instance.getPresets().isCurrentPresetUnchanged());
    }
}

TEST_F (StateTest, AHostThreadGetsItsAnswersWhileTheMessageThreadIsBlocked)
{
    const auto chunk = makeUsedState();
    TestInstance instance;
    const auto editor = instance.openEditor();
    const auto fresh = instance.saveChunk();

    // The temporary thread is joined at the end of this statement, so the message thread stands
    // still until the lambda is done. A call in it that waited for that thread would hang the
    // test.
    std::jthread (
        [&]
        {
            EXPECT_TRUE (instance.saveChunk() == fresh);
            instance.restoreChunk (chunk);
            EXPECT_TRUE (instance.isBypassed());
            EXPECT_TRUE (instance.saveChunk() == chunk);
        });

    // The restored slope is checked after the messages are delivered, while the bypass state and
    // the saved chunk had to be right before.
    deliverMessages();
    EXPECT_EQ (instance.getSettings().getSlope(), 3.25);
}

TEST_F (StateTest, ASaveWhileARestoreIsQueuedAnswersWhatTheRestoreWillLeave)
{
    const auto used = []
    {
        TestInstance gone;
        gone.restoreChunk (makeUsedState());
        return gone.createStateXml();
    }();
    const auto foreign =
        readXmlText ("<other version='9'><presetlistbase type='other'><preset/></presetlistbase></other>");
    const auto partial = readXmlText ("<any guih='2147483647' guiw='640'><parameter name='slope' value='1'/></any>");
    const auto renamed = readXmlText ("<vantoril instanceid='{00000000-0000-0000-0000-000000000001}'/>");

    using States = std::vector<const juce::XmlElement*>;

    // The lists hold bare pointers to the trees above, which outlive the loop. The last case
    // queues two restores, so the answer must show the partial state laid over the used one.
    for (const auto& queued : { States { foreign.get() }, States { partial.get() }, States { renamed.get() },
                                States { used.get() }, States { used.get(), partial.get() } })
    {
        TestInstance instance;
        // Moves the instance off its initial slope, so that a wrong guess about a value the queued
        // state leaves out becomes visible.
        instance.getSettings().slope.setValue (3.5);
        std::unique_ptr<juce::XmlElement> answer;

        std::jthread (
            [&]
            {
                for (const auto* state : queued)
                    instance.setStateFromXml (*state);

                // Nothing in the queue has been delivered yet, so this answer is a prediction. It
                // is compared below with the tree after delivery, regardless of attribute order.
                answer = instance.createStateXml();
            });

        deliverMessages();
        const auto applied = instance.createStateXml();
        EXPECT_TRUE (answer->isEquivalentTo (applied.get(), true)) << answer->toString().toStdString() << "\n"
                                                                   << applied->toString().toStdString();
    }
}

TEST_F (StateTest, NewInstancesStartFromTheDefaultButStayThemselves)
{
    TestInstance first;
    first.getSettings().range.setValue (90.0);
    first.getProduct().saveAsDefault (nullptr);
    EXPECT_THAT (getChildTags (*readXmlFile (getDefaultFile())), ElementsAre ("multifxproduct"));

    first.getSettings().range.setValue (10.0);
    first.getProduct().saveAsDefault (nullptr);
    // The first save found no file and went ahead; this one has to ask. Dismissing the question
    // keeps 90 in the file, which the second instance then starts from.
    dialogs.pickId (0);

    TestInstance second;
    EXPECT_EQ (second.getSettings().getRange(), 90.0);
    EXPECT_EQ (second.getModel().getInstanceNameObject().getName(), "instance-2");

    first.getProduct().saveAsDefault (nullptr);
    dialogs.pick ("overwrite current settings?");
    EXPECT_EQ (TestInstance().getSettings().getRange(), 10.0);
}

TEST_F (StateTest, AnUnwritableDataFolderIsReportedAndLosesNothing)
{
    // A file in the folder's place stops even root.
    writeFile (getMakerUserFolder(), "in the way");

    TestInstance instance;
    instance.restoreChunk (makeUsedState());
    deliverMessages();
    // Drops what was reported up to here, so that the comparison below sees the two failed writes
    // alone, in the order they were made.
    dialogs.boxMessages.clear();

    const auto preset = instance.getPresets().getUserFolder().getChildFile ("a.xml");
    instance.getProduct().saveAsDefault (nullptr);
    EXPECT_EQ (instance.getPresets().savePresetFile (preset), nullptr);
    deliverMessages();

    EXPECT_THAT (dialogs.boxMessages,
                 ElementsAre ("could not write:" + getDefaultFile().getFullPathName().toStdString(),
                              "could not write:" + preset.getFullPathName().toStdString()));
    // A failed save must not make its file the current preset.
    EXPECT_EQ (instance.getPresets().getCurrentPresetName(), "(select preset)");
    EXPECT_EQ (instance.getSettings().getSlope(), 3.25);
}

TEST_F (StateTest, ALocaleWithADecimalCommaLosesNothing)
{
    const auto locales = folders.root.getFullPathName().toStdString();
    // Compiles the locale into the test's own folder, so it need not be installed, but the
    // localedef tool and its de_DE source must be. LOCPATH then has to be set before setlocale
    // looks for it.
    ASSERT_EQ (std::system (("localedef -i de_DE -f UTF-8 " + locales + "/comma").c_str()), 0);
    setenv ("LOCPATH", locales.c_str(), 1);

    const auto plain = makeUsedState();
    // Copied into a string, because the next setlocale call may overwrite the text this one points
    // to.
    const juce::String previous = std::setlocale (LC_ALL, nullptr);
    ASSERT_NE (std::setlocale (LC_ALL, "comma"), nullptr);
    ASSERT_STREQ (std::localeconv()->decimal_point, ",");

    TestInstance instance;
    // The chunk was made before the locale changed. A conversion that follows the locale would
    // stop at the dot and read 3.25 as 3, or write it as 3,25.
    instance.restoreChunk (plain);
    EXPECT_TRUE (instance.saveChunk() == plain);
    EXPECT_EQ (instance.getSettings().slope.getValueText(), "3.25db");

    // The locale belongs to the whole process, so it would otherwise affect whatever runs after
    // this test.
    std::setlocale (LC_ALL, previous.toRawUTF8());
}

} // namespace
} // namespace kerv::test
