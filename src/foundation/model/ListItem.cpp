/*
 * Moves an item between lists, either directly or through a MoveListItem that a history performs,
 * which calls moveTo() again with undoable false. Both ways end in changeList(), which keeps the
 * owner, the histories and the lists in step.
 */
#include "foundation/model/ListItem.h"

#include "foundation/model/KERVHistory.h"
#include "foundation/model/MoveListItem.h"
#include "foundation/model/StateLock.h"

namespace kerv
{

ListItem::ListItem (KERVHistory* history) : itemHistory (history)
{
}

void ListItem::moveTo (List* target, int index, bool undoable, KERVHistory* history)
{
    if (target != nullptr && ! target->canHold (*this))
        return;

    // With no history to record in, an undoable request falls through to a direct move.
    if (auto* recorder = history != nullptr ? history : getHistory(); undoable && recorder != nullptr)
    {
        if (isTrash (target))
            aboutToBeTrashed (history);

        recorder->perform (std::make_unique<MoveListItem> (*this, target, *recorder, index));
        return;
    }

    if (target != getOwnerList())
    {
        aboutToChangeList (target, index, undoable);
        changeList (target, index);
    }
    else if (target != nullptr && target->indexOfListItem (this) != index)
    {
        // An index of -1 never equals the item's position, so the item is taken out and appended
        // again.
        changeList (target, index);
    }

    // A recorded move arrives here from its undo step, so wasTrashed() then gets undoable as
    // false.
    if (isTrash (target))
        wasTrashed (undoable, history);
}

void ListItem::changeList (List* target, int index)
{
    const StateLock lock;

    // Taken out first, so the index counts positions without the item: moving A to 2 in A, B, C
    // gives B, C, A.
    if (ownerList != nullptr)
        ownerList->removeItem (*this);

    ownerList = target;

    if (target != nullptr)
    {
        // The list's history wins over the item's; a list without one takes on the item's instead.
        if (auto* listHistory = target->getHistory())
            setHistory (listHistory);
        else
            target->setHistory (getHistory());

        target->insertItem (*this, index);
    }

    ownerListChanged (target);
}

void ListItem::remove (bool undoable, KERVHistory* history)
{
    if (auto* keeper = history != nullptr ? history : getHistory())
        moveTo (&keeper->getTrashList(), -1, undoable, keeper);
}

ListItem* ListItem::getPreviousItem() const
{
    return getNeighbour (-1);
}

ListItem* ListItem::getNextItem() const
{
    return getNeighbour (1);
}

ListItem* ListItem::getNeighbour (int offset) const
{
    if (ownerList == nullptr)
        return nullptr;

    const auto index = ownerList->indexOfListItem (this) + offset;
    // In a list of three, stepping back from 0 gives -1, which wraps to 2, and stepping on from 2
    // gives 3, which wraps to 0.
    return ownerList->getListItem (juce::negativeAwareModulo (index, ownerList->getNumListItems()));
}

void ListItem::setHistory (KERVHistory* history)
{
    itemHistory = history;
}

KERVHistory* ListItem::getHistory() const
{
    // A history that has died reads as null here, so the list's takes its place.
    return itemHistory == nullptr && ownerList != nullptr ? ownerList->getHistory() : itemHistory.get();
}

void ListItem::setHighlighted (bool shouldBeHighlighted)
{
    if (std::exchange (highlighted, shouldBeHighlighted) != shouldBeHighlighted)
        sendChangeMessage();
}

} // namespace kerv
