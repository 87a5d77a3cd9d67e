/*
 * Moves, removes and creates one-letter cards in decks and checks that undo and redo restore the
 * order and that each card is freed at the right time. A deck passes its steps to the history,
 * whose trash list owns the removed cards as long as a step can bring them back. namesIn() turns a
 * list into a string, so "abc" stands for three cards in order.
 */
#include "foundation/model/KERVHistory.h"
#include "foundation/model/SimpleNamableObject.h"

#include "support/JuceTest.h"

namespace kerv::test
{
namespace
{

struct Card : ListItem, SimpleNamableObject
{
    explicit Card (const juce::String& name) { setName (name); }
};

struct Deck : OwnedList<Card>, ListItemFactory
{
    // Adopting the first cards records no step, so undoing everything ends at these names and not
    // at an empty deck.
    Deck (KERVHistory* history, const juce::String& names) : OwnedList (history)
    {
        setItemFactory (this);

        for (const auto name : names)
            adopt (std::make_unique<Card> (juce::String::charToString (name)));
    }

    std::unique_ptr<ListItem> createListItem (const juce::XmlElement*) override { return std::make_unique<Card> ("n"); }
};

juce::String namesIn (const List& list)
{
    juce::String names;

    for (const auto* item : list.getListItems())
        names += item->getName();

    return names;
}

struct ListTest : JuceTest
{
    // Declared before the deck that points to it, so that it outlives the deck.
    KERVHistory history;
    Deck deck { &history, "abc" };
};

TEST_F (ListTest, MovesUndoAndRedo)
{
    Deck other (nullptr, "x");

    // Position -1 means the end, giving "bca"; card c then goes to the front of the other deck.
    // Both moves fall into one transaction, so a single undo takes back both.
    deck.getItem (0)->moveTo (&deck, -1, true, nullptr);
    deck.getItem (1)->moveTo (&other, 0, true, nullptr);
    EXPECT_EQ (namesIn (deck) + "|" + namesIn (other), "ba|cx");
    // The other deck started without a history and takes over that of the list the card came from.
    EXPECT_EQ (other.getHistory(), &history);

    history.undo();
    EXPECT_EQ (namesIn (deck) + "|" + namesIn (other), "abc|x");
    history.redo();
    EXPECT_EQ (namesIn (deck) + "|" + namesIn (other), "ba|cx");

    // Neighbours wrap around, so the first card follows the last.
    EXPECT_EQ (deck.getItem (0)->getPreviousItem(), deck.getLastListItem());
    EXPECT_EQ (deck.getItem (1)->getNextItem(), deck.getItem (0));
}

TEST_F (ListTest, RemovedItemsWaitInTheTrashUntilItIsCleared)
{
    const juce::WeakReference<ListItem> card (deck.getItem (1));

    card->remove (true, nullptr);
    EXPECT_EQ (namesIn (history.getTrashList()), "b");
    history.undo();
    EXPECT_EQ (namesIn (deck), "abc");
    history.redo();

    // Separates the new card from the removal, so that the next undo affects only the card.
    history.beginNewTransaction();
    deck.createNewItem (&history);
    EXPECT_EQ (namesIn (deck), "acn");
    history.undo();
    EXPECT_EQ (namesIn (history.getTrashList()), "bn");

    history.clear();
    EXPECT_EQ (card.get(), nullptr);
    EXPECT_FALSE (history.undo());
    EXPECT_EQ (namesIn (deck), "ac");
    EXPECT_EQ (history.getTrashList().getLastListItem(), nullptr);
}

TEST_F (ListTest, NoMoveLeavesAnItemWithoutAList)
{
    auto doomed = std::make_unique<Deck> (&history, "x");
    // Leaves a step whose source list is then destroyed. Undoing it has nowhere to return x to, so
    // x stays where it is.
    doomed->getItem (0)->moveTo (&deck, -1, true, nullptr);
    doomed.reset();
    history.undo();
    EXPECT_EQ (namesIn (deck), "abcx");

    struct Coin : Card
    {
        using Card::Card;
    };

    OwnedList<Coin> purse;
    // A list of Coin refuses a plain Card, and the move must find that out before it takes the
    // card from the deck.
    deck.getItem (0)->moveTo (&purse, -1, false, nullptr);
    EXPECT_EQ (namesIn (deck), "abcx");
    EXPECT_EQ (purse.adopt (std::make_unique<Card> ("y")), nullptr);
}

TEST_F (ListTest, AStepWhoseItemHasDiedDoesNothingAndSparesTheRest)
{
    /** Stands for any step that answers false, which would make JUCE forget the whole history. */
    struct Refusal : juce::UndoableAction
    {
        // Succeeds once, so that the step gets into the history, and refuses when it is redone.
        bool perform() override { return std::exchange (isFirst, false); }
        bool undo() override { return false; }

        bool isFirst = true;
    };

    auto doomed = std::make_unique<Deck> (&history, "x");
    deck.getItem (1)->remove (true, nullptr);
    history.beginNewTransaction ("refused");
    history.perform (std::make_unique<Refusal>());
    history.beginNewTransaction ("both");
    deck.getItem (0)->moveTo (&deck, -1, true, nullptr);
    // The second half of this transaction loses its item with the deck, while the first half still
    // has to undo and redo.
    doomed->getItem (0)->moveTo (doomed.get(), -1, true, nullptr);
    doomed.reset();

    juce::StringArray decks;

    while (history.undo())
        decks.add (namesIn (deck));

    while (history.redo())
        decks.add (namesIn (deck));

    // Undoing gives ac for both, ac for the refused step and abc for the removal; redoing gives
    // ac, ac and, with a moved to the end, ca.
    EXPECT_EQ (decks.joinIntoString (" "), "ac ac abc ac ac ca");

    // Past the history, JUCE still forgets everything at a refusal; then the trash goes too.
    const juce::WeakReference<ListItem> card (deck.getItem (0));
    card->remove (true, nullptr);
    // The cast reaches JUCE's own perform(), so the step enters without the protection that the
    // history gives.
    static_cast<juce::UndoManager&> (history).perform (new Refusal);
    EXPECT_TRUE (history.undo());
    EXPECT_FALSE (history.canRedo());
    EXPECT_EQ (card.get(), nullptr);
}

TEST_F (ListTest, AnItemIsFreedOnceNoStepCanBringItBack)
{
    struct Nudge : juce::UndoableAction
    {
        bool perform() override { return true; }
        bool undo() override { return true; }
    };

    const auto nudge = [this]
    {
        history.beginNewTransaction ("nudge");
        history.perform (std::make_unique<Nudge>());
    };

    // JUCE's own limit pushes the removal out of the history.
    const juce::WeakReference<ListItem> removed (deck.getItem (1));
    removed->remove (true, beginTransaction (&history, "remove"));

    // As long as the removal can be undone, the card has to live, so it is checked before each
    // further step that might push the removal out.
    while (history.getUndoDescriptions().contains ("remove"))
    {
        ASSERT_NE (removed.get(), nullptr);
        nudge();
    }

    EXPECT_EQ (removed.get(), nullptr);

    // An arrival undone waits in the trash for its redo. A new step puts the redo into JUCE's stash, from which
    // undoCurrentTransactionOnly() can take it back, until the stash holds the next steps undone.
    history.beginNewTransaction ("add");
    const juce::WeakReference<ListItem> added (deck.createNewItem (&history));
    history.undo();
    nudge();
    EXPECT_NE (added.get(), nullptr);
    // Takes back the first nudge; the next one then puts that into the stash in place of the
    // card's redo, and the card is freed.
    history.undo();
    nudge();
    EXPECT_EQ (added.get(), nullptr);
    EXPECT_EQ (history.getTrashList().getLastListItem(), nullptr);
    EXPECT_EQ (namesIn (deck), "ac");
}

} // namespace
} // namespace kerv::test
