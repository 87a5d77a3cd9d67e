/*
 * Exercises lists of audio items: which of them run, and how menus, drops, the keyboard and XML
 * change them. The fixture's list and editor share one history, so a test can make a change,
 * compare the names in the list and undo it. Running names and listed names are checked apart,
 * because muting, soloing and deactivating leave an item in its list. The later tests add a client
 * that holds one item of the list, and check that it follows when items are removed, deleted or
 * loaded.
 */
#include "foundation/dragdrop/GrovanTreeItemDragAndDropComponent.h"
#include "foundation/model/SimpleTaggedItem.h"
#include "processor/items/AudioItemClient.h"
#include "support/JuceTest.h"
#include "support/Messages.h"
#include "support/TestEditor.h"
#include "support/TestSources.h"

#include <gmock/gmock.h>

namespace kerv::test
{
namespace
{

using testing::ElementsAre;

struct AudioItemTest : JuceTest
{
    GrovanTreeItemDragAndDropComponent& dragFile (const juce::String& content)
    {
        // Each call rewrites the same file and the drag object is shared, so a new call also
        // changes what an earlier reference leads to.
        const auto file = writeFile (folders.root.getChildFile ("item.xml"), content);

        auto& drag = *GrovanTreeItemDragAndDropComponent::getClearedInstance();
        drag.addWrappedItem (SimpleTaggedItem (file, "ModulationSource", "item"));
        drag.setDragHistory (&history);
        return drag;
    }

    // The order matters: the history lives in the editor, the list is given its address, and the
    // three references point into the list.
    TestEditor editor;
    KERVHistory& history = editor.history;
    TestSourceList list { &history };
    TestSource &a = list.add ("a"), &b = list.add ("b"), &c = list.add ("c");
};

TEST_F (AudioItemTest, SoloOverridesMuteAndOnlyAudibleActiveItemsRun)
{
    // With false as its second argument the change waits for the message loop, so a stays audible
    // until the messages are delivered.
    a.setMuted (true, false);
    EXPECT_TRUE (a.isAudible());
    deliverMessages();
    EXPECT_EQ (getRunningNames (list), "b c");

    // a is muted and soloed at once and still runs. While the list holds a soloed item, those
    // without a solo are silent, as the new d shows.
    a.setSoloed (true, true);
    c.setSoloed (true, true);
    EXPECT_EQ (getRunningNames (list), "a c");

    list.add ("d");
    EXPECT_EQ (getRunningNames (list), "a c");

    c.moveTo (&list, 0, false, nullptr);
    EXPECT_EQ (getRunningNames (list), "c a");

    c.setActive (false);
    EXPECT_EQ (getRunningNames (list), "a");

    list.deleteItem (a);
    c.remove (true, &history);
    // c changes while it is out of the list. With both soloed items gone, b and d run; the undo
    // brings c back soloed and active, so it runs alone.
    c.setActive (true);
    EXPECT_EQ (getRunningNames (list), "b d");

    history.undo();
    EXPECT_EQ (getRunningNames (list), "c");
}

TEST_F (AudioItemTest, TheMenuDuplicatesAndRemovesUndoably)
{
    juce::Component row;
    editor.addChildComponent (row);
    b.level = 0.5;

    b.showContextMenu (row);
    dialogs.pick ("duplicate");
    EXPECT_EQ (history.getUndoDescription(), "duplicate b");
    EXPECT_EQ (getNames (list), "a b c b copy");
    EXPECT_EQ (list.getTypedItem (3)->level, 0.5);
    EXPECT_NE (list.getItem (3)->getId(), b.getId());

    b.showContextMenu (row);
    dialogs.pick ("remove");
    EXPECT_EQ (getNames (list), "a c b copy");

    history.undo();
    history.undo();
    EXPECT_EQ (getNames (list), "a b c");

    list.setMinimumItemCount (3);
    b.showContextMenu (row);
    EXPECT_FALSE (dialogs.getMenuItem ("remove").isEnabled);

    // The item goes while its menu is still open, and a choice made afterwards must add nothing.
    list.deleteItem (b);
    dialogs.pick ("duplicate");
    EXPECT_EQ (getNames (list), "a c");
}

TEST_F (AudioItemTest, OperationsOnTheSelectionAndBetweenListsAreOneUndoStepEach)
{
    TestSourceList other (&history);
    other.add ("x");

    // The expected names are those of list, then of other. Copies go to the end, c's before a's.
    // The delete key acts on the row it is given, 1 for b, and not on the selection. Swapping
    // hands the items over in reverse.
    const std::pair<std::function<void()>, const char*> operations[] = {
        { [&] { list.duplicateSelected (&history, "copy"); }, "a b c c copy a copy / x" },
        { [&] { list.removeSelected (&history, "remove"); }, "b / x" },
        { [&] { list.deleteKeyPressed (1); }, "a c / x" },
        { [&] { list.clear (&history); }, " / x" },
        { [&] { list.swapItemsWith (other, &history); }, "x / c b a" },
        { [&] { list.copyItemsFrom (other, &history); }, "a b c x copy / x" },
    };

    const auto describe = [&] { return getNames (list) + " / " + getNames (other); };

    for (const auto& [operate, expected] : operations)
    {
        a.select (true);
        c.select (false);
        history.beginNewTransaction();
        operate();
        EXPECT_EQ (describe(), expected);

        history.undo();
        history.redo();
        EXPECT_EQ (describe(), expected);

        // The next round selects a and c through the same references, so undo has to put the
        // original objects back, not copies.
        history.undo();
        EXPECT_EQ (describe(), "a b c / x") << expected;
        EXPECT_EQ (getRunningNames (list), "a b c") << expected;
    }
}

TEST_F (AudioItemTest, DroppedFilesReplaceAnItemOrJoinTheList)
{
    b.itemDropped (0, 0, dragFile ("<modulationsource name='new'/>"));
    EXPECT_EQ (history.getUndoDescription(), "replace b");
    EXPECT_EQ (getNames (list), "a c new");
    // Undo brings b back but leaves the new item, which had joined the end of the list.
    history.undo();
    EXPECT_EQ (getNames (list), "a b c new");

    list.itemDropped (0, 0, dragFile ("<modulationsource name='more'/>"));
    EXPECT_EQ (history.getUndoDescription(), "load preset");
    EXPECT_EQ (getNames (list), "a b c new more");
    history.undo();

    // A file without XML and an empty drag change nothing and record no step. Both earlier steps
    // are undone by now, so canUndo() must be false.
    list.itemDropped (0, 0, dragFile ("no XML"));
    b.itemDropped (0, 0, *GrovanTreeItemDragAndDropComponent::getClearedInstance());
    EXPECT_EQ (getNames (list), "a b c new");
    EXPECT_FALSE (history.canUndo());
}

TEST_F (AudioItemTest, WithoutAHistoryDropsAndTheDeleteKeyLoseNothing)
{
    TestSourceList bare (nullptr);
    auto& item = bare.add ("old");
    auto& drag = dragFile ("<modulationsource name='new'/>");
    drag.setDragHistory (nullptr);

    // What is removed without a history could not be brought back, so the key removes nothing and
    // the drop on the item adds the new one beside the old.
    bare.deleteKeyPressed (0);
    bare.itemDropped (0, 0, drag);
    item.itemDropped (0, 0, drag);
    EXPECT_EQ (getNames (bare), "old new new");
}

TEST_F (AudioItemTest, AListRoundTripsThroughXmlAroundItsLockedItems)
{
    a.setMuted (true, true);
    juce::XmlElement xml ("parent");
    list.saveToXml (xml, XmlMode::state);

    // Selects by index. In the loaded list the fixed item takes index 0, so 2 means b; 7 is past
    // the end and must be ignored.
    auto& selection = *xml.getFirstChildElement()->createNewChildElement ("selecteditems");

    for (const auto index : { 2, 7 })
        selection.createNewChildElement ("item")->setAttribute ("value", index);

    for (const auto mode : { XmlMode::state, XmlMode::preset })
    {
        TestSourceList loaded (nullptr);
        auto kept = std::make_unique<TestSource>();
        kept->setName ("kept");
        kept->setFixed (true);
        loaded.adopt (std::move (kept));
        loaded.add ("dropped");

        loaded.loadFromXml (xml, mode, nullptr);
        EXPECT_EQ (getNames (loaded), "kept a b c");
        EXPECT_EQ (getRunningNames (loaded), "kept b c");

        // A state restores ids and the selection. A preset restores neither, so both lookups
        // answer null.
        auto* second = mode == XmlMode::state ? loaded.getItem (2) : nullptr;
        EXPECT_EQ (loaded.getItemWithId (b.getId()), second);
        EXPECT_EQ (loaded.getSelectedItem(), second);
    }
}

TEST_F (AudioItemTest, TheChoiceMenuGivesAnItemANewOneOrNone)
{
    // The choice "new" grows the list, landing at 3 behind c, and has to come last for the menu
    // texts below to hold. For "none" the menu answers null, whose index is -1.
    for (const auto& [choice, index] : { std::pair { "", 1 }, { "a", 0 }, { "none", -1 }, { "new", 3 } })
    {
        dialogs.blockingMenuChoice = choice;
        const auto* chosen = list.showChoiceMenu (&b);
        EXPECT_EQ (list.indexOfListItem (chosen), index) << choice;
    }

    EXPECT_THAT (dialogs.getMenuTexts(), ElementsAre ("c", "b", "a", "none", "new"));
    EXPECT_TRUE (dialogs.getMenuItem ("b").isTicked);
}

//======================================================================================================================
struct AudioItemClientTest : AudioItemTest
{
    // Sets b without a history, so that the first undo in a test belongs to the test's own step.
    AudioItemClientTest() { client.setItem (&b, nullptr); }

    [[nodiscard]] juce::String describe() const
    {
        return (client.getItem() != nullptr ? client.getItem()->getName() : "nothing") + " of " + getNames (list);
    }

    AudioItemClient client { list, nullptr, "my" };
};

TEST_F (AudioItemClientTest, EveryMenuChoiceCanBeUndoneAndRedone)
{
    const auto itemMenu = [this] { client.showItemMenu (true, &history); };
    const auto choiceMenu = [this] { client.showChoiceMenu (beginTransaction (&history, "choose")); };

    const std::tuple<std::function<void()>, const char*, const char*> choices[] = {
        { itemMenu, "none", "nothing of a b c" },
        { itemMenu, "clone current", "b copy of a b c b copy" },
        { itemMenu, "clear unused items", "b of b" },
        { choiceMenu, "c", "c of a b c" },
        { choiceMenu, "new", "modulationsource of a b c modulationsource" },
    };

    for (const auto& [showMenu, choice, expected] : choices)
    {
        dialogs.blockingMenuChoice = choice;
        showMenu();
        // The redo must rebuild both the list and the client's item, and the last undo must leave
        // b in place for the next round.
        history.undo();
        history.redo();
        EXPECT_EQ (describe(), expected);
        history.undo();
        EXPECT_EQ (describe(), "b of a b c") << choice;
    }
}

TEST_F (AudioItemClientTest, ClearingUnusedItemsLeavesTheLockedOnes)
{
    // c stays because it is locked and b because the client uses it, so a is the one to go.
    c.locked.setValue (1.0);
    dialogs.blockingMenuChoice = "clear unused items";
    client.showItemMenu (true, &history);
    EXPECT_EQ (describe(), "b of b c");
}

TEST_F (AudioItemClientTest, ItLetsGoOfARemovedItemAndEitherMayDieFirst)
{
    b.remove (true, &history);
    EXPECT_EQ (describe(), "nothing of a c");
    history.undo();
    EXPECT_TRUE (client.isSoleClient());

    list.deleteItem (b);
    EXPECT_EQ (client.getItem(), nullptr);

    // The temporary client dies at the end of this statement, so the undo below meets a step whose
    // client is gone.
    AudioItemClient (list, nullptr, {}).setItem (&c, beginTransaction (&history, "set"));
    EXPECT_FALSE (c.hasClients());
    history.undo();

    client.ensureItem();
    client.makeActiveClient();
    EXPECT_EQ (list.getSelectedItem(), &a);
}

TEST_F (AudioItemClientTest, AStateRefersToTheItemAndAPresetCopiesIt)
{
    juce::XmlElement xml ("parent");
    client.saveToXml (xml, XmlMode::state);
    client.setItem (nullptr, nullptr);

    client.loadFromXml (xml, XmlMode::state, nullptr);
    EXPECT_EQ (client.getItem(), &b);

    // A preset adds a second b with an id of its own, whereas the state above found the existing
    // one.
    client.loadFromXml (xml, XmlMode::preset, nullptr);
    EXPECT_EQ (describe(), "b of a b c b");
    EXPECT_NE (client.getItem()->getId(), b.getId());
}

} // namespace
} // namespace kerv::test
