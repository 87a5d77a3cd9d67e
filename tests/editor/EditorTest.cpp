/*
 * Drives a plugin editor as a user would, with mouse, keys, commands and answered dialogs, and
 * checks the effect on the instance behind it. The fixture holds an instance, an editor opened
 * from it and a mouse bound to that editor, made in this order and taken down in reverse. A test
 * that needs a new instance closes the editor, replaces the instance, restores a saved chunk if it
 * wants the old state, and reopens. Parts of the editor react asynchronously, so many checks come
 * after the pending messages are delivered.
 */
#include "editor/shell/FrameToolbar.h"
#include "editor/shell/KERVFrameGUI.h"
#include "editor/shell/StatusBar.h"
#include "editor/skin/KERVSkin.h"
#include "editor/skin/KERVSkinComp.h"
#include "editor/skin/SkinGUI.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Files.h"
#include "parameters/controls/ParameterAnalyzer.h"

#include "support/FindComponent.h"
#include "support/FoundInputs.h"
#include "support/HangGuard.h"
#include "support/JuceTest.h"
#include "support/Mouse.h"
#include "support/TestElement.h"
#include "support/TestInstance.h"

namespace kerv::test
{
namespace
{

using testing::ElementsAre;

class EditorTest : public JuceTest
{
protected:
    EditorTest()
    {
        // The texts are in place before the instance and the editor exist, so neither can look for
        // them too early.
        const auto texts = juce::File (VANTORIL_SOURCE_DIR).getChildFile ("resources/data/texts.json");
        writeFile (dataFolder.getChildFile ("texts.json"), texts.loadFileAsString());

        instance.emplace();
        reopen();
    }

    void close()
    {
        // The mouse was made from a reference to the editor, so it has to go first.
        mouse.reset();
        editor.reset();
    }

    void reopen()
    {
        // On the first call both members are still empty, and resetting them does nothing.
        close();
        editor = instance->openEditor();
        editor->setVisible (true);
        mouse.emplace (*editor);
    }

    void click (const juce::String& icon, juce::ModifierKeys keys = {})
    {
        mouse->click (findIconButton (*editor, icon), keys);
        deliverMessages();
    }

    // The false asks for a synchronous call, so the command has run when this returns. The cast to
    // a reference throws if the editor is of another type.
    void invoke (juce::CommandID id) { EXPECT_TRUE (dynamic_cast<KERVFrameGUI&> (*editor).invokeDirectly (id, false)); }

    // Tells the product's editor from the bars by geometry alone: it starts below the top edge and
    // is higher than 40 pixels, while a bar of one or two rows has 18 or 36. A status bar of three
    // rows has 54 and would match as well, so fetch the component while the window is wide.
    juce::Component& getProductEditor()
    {
        return find<juce::Component> (*editor, [] (auto& child) { return child.getY() > 0 && child.getHeight() > 40; });
    }

    std::vector<std::string> getSettingsRows()
    {
        std::vector<std::string> names;

        auto rows = findAll<juce::PropertyComponent> (*editor);
        // The search follows the component tree, so sorting by screen position gives the order the
        // user sees. With the panel closed the result is empty.
        std::ranges::sort (rows, {}, &juce::Component::getScreenY);

        for (const auto* row : rows)
            names.push_back (row->getName().toStdString());

        return names;
    }

    Parameter& slope() { return instance->getSettings().slope; }

    const juce::File dataFolder = getMakerCommonFolder().getChildFile ("vantoril");
    std::optional<TestInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::optional<Mouse> mouse;
};

TEST_F (EditorTest, OpensAtItsStoredSizeWithAsManyRowsAsItNeeds)
{
    struct Case
    {
        KERVFrame::EditorSize stored, opened;
        int toolbar, status;
    };

    // A bar's row is 18 pixels high. At a width of 289 the toolbar still fits into one row, at 288
    // it takes two. The last case lies below the minimum, so 150 x 50 opens as 200 x 100, where
    // the status bar needs three rows, 54 pixels.
    for (const auto& [stored, opened, toolbar, status] :
         { Case { { 900, 500 }, { 900, 500 }, 18, 18 }, Case { { 289, 200 }, { 289, 200 }, 18, 36 },
           Case { { 288, 200 }, { 288, 200 }, 36, 36 }, Case { { 150, 50 }, { 200, 100 }, 36, 54 } })
    {
        close();
        instance->setEditorSize (stored);
        reopen();

        EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (opened.width, opened.height));
        EXPECT_EQ (find<FrameToolbar> (*editor).getHeight(), toolbar);
        EXPECT_EQ (find<StatusBar> (*editor).getHeight(), status);
    }
}

TEST_F (EditorTest, TheWindowFollowsTheProductEditorDownToItsMinimum)
{
    auto& product = getProductEditor();

    // The position is overruled: the product stays at the left edge, right below the toolbar. Its
    // size is taken over, and the window's height becomes 264 + 18 + 18 = 300.
    product.setBounds (-10, 5, 400, 264);
    EXPECT_EQ (product.getPosition(), juce::Point (0, 18));
    EXPECT_EQ (instance->getEditorSize().width, 400);
    EXPECT_EQ (instance->getEditorSize().height, 300);

    product.setSize (3, 3);
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (200, 100));

    // A size set in fullscreen must not replace the stored one, so the width stays at 200 although
    // the editor was made 1000 wide.
    invoke (command::toggleFullscreen);
    editor->setSize (1000, 1000);
    EXPECT_EQ (instance->getEditorSize().width, 200);
}

TEST_F (EditorTest, UndoAndRedoAnswerToButtonsAndKeysAndLeaveOtherKeysToTheHost)
{
    EXPECT_FALSE (findTextButton (*editor, "undo: ").isEnabled());

    // Two steps of the wheel add 2 to the initial 4.5.
    mouse->wheel (findSlider (*editor, slope()), 2);
    deliverMessages();
    EXPECT_DOUBLE_EQ (slope().getValue(), 6.5);

    mouse->click (findTextButton (*editor, "undo: change \"slope\""));
    deliverMessages();
    EXPECT_DOUBLE_EQ (slope().getValue(), 4.5);

    mouse->pressKey ({ 'y', ctrlKey, 0 });
    EXPECT_DOUBLE_EQ (slope().getValue(), 6.5);
    mouse->pressKey ({ 'z', ctrlKey, 0 });
    EXPECT_DOUBLE_EQ (slope().getValue(), 4.5);

    // False means that the editor did not use the key, which leaves it to the host.
    EXPECT_FALSE (editor->keyPressed ({ 's', ctrlKey, 0 }));
    EXPECT_FALSE (editor->keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));

    // The last undo left a step to redo, so the check below can only hold if clearing worked.
    findTextButton (*editor, "clear").onClick();
    dialogs.answerBox (true);
    EXPECT_FALSE (instance->getHistory().canRedo());
}

TEST_F (EditorTest, TypingSurvivesTheWindowManagersPlayWithTheFocus)
{
    auto& slider = findSlider (*editor, slope());

    mouse->click (slider);
    // The peer is told of the focus changes directly: the focus is lost between the click and the
    // double click, and returns only after the latter. The typed 3 must still end up in the
    // slider.
    editor->getPeer()->handleFocusLoss();
    mouse->doubleClick (slider);
    editor->getPeer()->handleFocusGain();

    mouse->type ("3");
    mouse->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (slope().getValue(), 3.0);
}

TEST_F (EditorTest, TheOtherCommandsAnswerWhenInvoked)
{
    const auto file = folders.root.getChildFile ("saved.xml");
    invoke (command::save);
    dialogs.choose (file);
    EXPECT_EQ (readXmlFile (file)->getFirstChildElement()->getTagName(), "multifxproduct");

    invoke (command::save);
    // A folder cannot be written as a file, so this save has to fail and report it. The count of
    // one also shows that the successful save before it brought up no box.
    dialogs.choose (folders.root);
    deliverMessages();
    EXPECT_EQ (dialogs.boxMessages.size(), 1u);

    // Passing the history makes the change undoable, so that there is something for the quit
    // command to clear.
    slope().setValue (1.0, &instance->getHistory());
    invoke (command::quit);
    EXPECT_FALSE (instance->getHistory().canUndo());
}

TEST_F (EditorTest, ThePowerButtonAndTheBypassFollowEachOther)
{
    // Taken while the instance runs, so restoring it must end the bypass that the click switches
    // on. The button is lit while the instance is running.
    const auto running = instance->saveChunk();

    click ("power");
    EXPECT_TRUE (instance->isBypassed());

    instance->restoreChunk (running);
    deliverMessages();
    EXPECT_TRUE (findIconButton (*editor, "power").getToggleState());
}

TEST_F (EditorTest, TheSettingsPanelSurvivesTheEditor)
{
    click ("gear");
    // The new editor shows the panel open without another click, so that state has to live outside
    // the editor.
    reopen();

    EXPECT_TRUE (findIconButton (*editor, "gear").getToggleState());
    EXPECT_THAT (getSettingsRows(),
                 ElementsAre ("save current state as default", "help delay", "compensate latency on bypass",
                              "signal is mono", "dry through", "order", "analyser refresh rate"));

    mouse->click (findSlider (*editor, instance->getSettings().order));
    // The list shows the size, the setting stores its exponent: 1024 is 2 to the power of 10.
    dialogs.pick ("1024");
    EXPECT_EQ (instance->getSettings().getOrder(), 10);

    click ("gear");
    EXPECT_THAT (getSettingsRows(), ElementsAre());
}

TEST_F (EditorTest, RestingOnAControlShowsItsHelpAndNoTextIsMissing)
{
    const auto& status = find<StatusBar> (*editor);
    auto& gear = findIconButton (*editor, "gear");

    mouse->moveTo (gear);
    // The help appears only after a delay, so the test waits for it instead of delivering messages
    // once.
    ASSERT_TRUE (deliverMessagesUntil ([&] { return status.getNumChildComponents() > 0; }));
    EXPECT_EQ (find<juce::Label> (status).getText(), gear.getTooltip());

    mouse->moveTo (findSlider (*editor, slope()));
    EXPECT_TRUE (deliverMessagesUntil ([&] { return ! findAll<ParameterAnalyzer> (status).empty(); }));

    click ("gear");
    // An empty text fails as well, since a capital letter has to come first.
    const auto isText = testing::ContainsRegex ("^[A-Z][^!$]*$");

    for (auto* button : findAll<IconButton> (find<FrameToolbar> (*editor)))
        EXPECT_THAT (button->getTooltip().toStdString(), isText) << button->getIcon();

    for (const auto* slider : findAll<ParameterSlider> (*editor))
    {
        const auto& parameter = *slider->getMainParameter();

        // Only a parameter that offers options may go without a help text; if it has one, the text
        // is checked like the others.
        if (parameter.getNumOptions() == 0 || parameter.getHelpText().isNotEmpty())
        {
            EXPECT_THAT (parameter.getHelpText().toStdString(), isText) << parameter.getName();
        }
    }
}

TEST_F (EditorTest, ThePresetBarSavesStepsOpensAndShowsChanges)
{
    const auto folder = instance->getPresets().getUserFolder();
    EXPECT_FALSE (findIconButton (*editor, "left").isEnabled());

    // The names are given without an extension, yet the file is loaded as b.xml further down, so
    // saving has to add it. Afterwards b is the current preset, and stepping left leads to a.
    for (const auto& [name, value] : { std::pair { "a", 1.0 }, { "b", 2.0 } })
    {
        slope().setValue (value);
        click ("save");
        dialogs.choose (folder.getChildFile (name));
        deliverMessages();
    }

    click ("left");
    EXPECT_EQ (slope().getValue(), 1.0);
    EXPECT_EQ (findTextButton (*editor, "a").getAlpha(), 1.0f);

    mouse->wheel (findSlider (*editor, slope()), -1);
    deliverMessages();
    // The name is dimmed to half its opacity once the state differs from the preset.
    EXPECT_NEAR (findTextButton (*editor, "a").getAlpha(), 0.5f, 0.01f);

    click ("load");
    dialogs.choose (folder.getChildFile ("b.xml"));
    EXPECT_EQ (slope().getValue(), 2.0);
    EXPECT_EQ (instance->getHistory().getUndoDescription(), "change preset");

    auto& bar = find<PresetListGUI> (*editor);
    // A dropped file that is no preset is ignored, and b stays the current one.
    bar.filesDropped ({ dataFolder.getChildFile ("texts.json").getFullPathName() }, 0, 0);
    EXPECT_EQ (instance->getPresets().getCurrentPresetName(), "b");
    bar.filesDropped ({ folder.getChildFile ("a.xml").getFullPathName() }, 0, 0);
    EXPECT_EQ (slope().getValue(), 1.0);
}

TEST_F (EditorTest, APresetThatHungTheReaderIsRefusedAtOnce)
{
    const auto state = instance->saveChunk();

    for (const auto* found : foundHangs)
    {
        const auto file = instance->getPresets().getUserFolder().getChildFile (juce::String (found) + ".xml");
        ASSERT_TRUE (writeDocument (readFoundDocument (found), file));

        // Made anew for each document, so the ten seconds apply to a single one and not to the
        // whole list.
        const HangGuard guard ("opening a damaged preset", std::chrono::seconds (10));
        click ("load");
        dialogs.choose (file);
        deliverMessages();
    }

    // Refusing a document must leave the entire state as it was and add nothing to the history.
    EXPECT_TRUE (instance->saveChunk() == state);
    EXPECT_FALSE (instance->getHistory().canUndo());
}

TEST_F (EditorTest, SnapshotsAreTakenRecalledAndDeleted)
{
    instance->getPresets().savePresetFile (folders.root.getChildFile ("a"));
    click ("snapshot");
    slope().setValue (1.0);

    click ("snapshot", rightButton);
    // A snapshot is named by its time of day, such as 9:05:07am.
    ASSERT_THAT (dialogs.getMenuTexts(), ElementsAre (testing::MatchesRegex ("1?[0-9]:[0-9]{2}:[0-9]{2}[ap]m")));
    EXPECT_TRUE (dialogs.getMenuItem (dialogs.getMenuTexts()[0]).isTicked);
    dialogs.pickId (1);
    EXPECT_EQ (slope().getValue(), 4.5);

    // Undoing the recall brings the slope back to 1.0. Only then can the check below tell
    // deleting, which keeps 1.0, from recalling, which would set 4.5 again.
    instance->getHistory().undo();
    click ("snapshot", rightButton.withFlags (altKey.getRawFlags()));
    dialogs.pickId (1);
    EXPECT_EQ (slope().getValue(), 1.0);
    EXPECT_TRUE (instance->getPresets().getSnapshots().isEmpty());
}

TEST_F (EditorTest, AnswersThatComeAfterTheInstanceIsGoneHarmNothing)
{
    const auto file = folders.root.getChildFile ("late.xml");

    for (const auto* icon : { "save", "load", "snapshot", "add" })
    {
        // Leaves a snapshot in the new instance, so that the snapshot menu has an entry to pick.
        click ("snapshot");
        click (icon, juce::String (icon) == "snapshot" ? rightButton : juce::ModifierKeys());
        close();
        // Destroys the old instance before making the new one, while the chooser or menu it opened
        // still waits for an answer. The late answer must neither reach the dead instance nor
        // write the file.
        instance.emplace();

        dialogs.isChooserOpen() ? dialogs.choose (file) : dialogs.pickId (1);
        reopen();
    }

    EXPECT_FALSE (file.exists());
}

TEST_F (EditorTest, ASkinIsPickedInTheSettingsAndSavedWithTheProject)
{
    for (const auto* name : { "amber", "blue" })
        writeFile (dataFolder.getChildFile ("skins").getChildFile (name).getChildFile ("skin.kervskin"),
                   "<skin bounds='0,0,400,300'/>");

    click ("gear");
    mouse->click (find<ParameterSlider> (*editor, [] (auto& slider) { return slider.getDisplayText() == "skins"; }));
    dialogs.pick ("amber");
    deliverMessages();
    // At this scale the skin of 400 x 300 becomes 600 x 450, and a bar of 18 pixels above and
    // below makes the window 486 high.
    instance->getMultiFxProduct().getSkin().setUiScale (1.5, true);

    const auto project = instance->saveChunk();
    close();
    instance.emplace();
    instance->restoreChunk (project);
    reopen();

    EXPECT_EQ (find<SkinGUI> (*editor).getBounds(), juce::Rectangle (0, 18, 600, 450));
    EXPECT_EQ (editor->getHeight(), 486);
}

TEST_F (EditorTest, ASkinOpenedThroughTheSkinViewIsBoundAndSavedWithTheProject)
{
    const auto empty = writeFile (folders.root.getChildFile ("empty/skin.kervskin"), "<skin bounds='0,0,400,300'/>");
    const auto chosen = writeFile (folders.root.getChildFile ("elsewhere/skin.kervskin"),
                                   "<skin bounds='0,0,400,300'><comps><comp id='gain' type='1' end='2' "
                                   "graphicarea='0,0,50,50'/></comps></skin>");

    // An element with parameters, for the comp to be bound to.
    const auto recreate = [this]
    {
        close();
        instance.emplace (std::make_unique<TestElement::Factory> ("test", 0));
    };

    recreate();
    // Set before the editor opens, so that it comes up with a skin whose path can be changed in
    // its file box.
    instance->getMultiFxProduct().useSkinFile (empty);
    reopen();

    // Typed into the chooser's box, which is what browsing ends in too.
    find<juce::FilenameComponent> (*editor).setCurrentFile (chosen, false, juce::sendNotificationSync);
    deliverMessages();

    const auto& product = instance->getMultiFxProduct();
    const auto* comp = dynamic_cast<KERVSkinComp*> (product.getSkin().findComp ("gain"));
    ASSERT_NE (comp, nullptr);
    // Compares addresses: the comp has to hold the element's own parameter, not merely one of the
    // same name.
    EXPECT_EQ (comp->getParameter(), &dynamic_cast<TestElement&> (*product.getMainElement()).gain);

    const auto project = instance->saveChunk();
    // The product and the comp from above go with the old instance, so the last check asks the new
    // one. It is made by the same factory as the one that was saved.
    recreate();
    instance->restoreChunk (project);
    reopen();

    EXPECT_EQ (instance->getMultiFxProduct().getSkin().getSkinFile(), chosen);
}

} // namespace
} // namespace kerv::test
