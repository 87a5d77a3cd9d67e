/*
 * Remembers both ends of a move when it is built, before the item leaves its place, and replays
 * either through ListItem::moveTo() without recording again.
 */
#include "foundation/model/MoveListItem.h"

namespace kerv
{

MoveListItem::MoveListItem (ListItem& itemToMove, List* targetList, KERVHistory& owningHistory, int indexInTarget)
    : item (&itemToMove),
      history (&owningHistory),
      source (itemToMove.getOwnerList() != nullptr ? itemToMove.getOwnerList() : &owningHistory.getTrashList()),
      target (targetList),
      sourceIndex (itemToMove.getOwnerList() != nullptr ? source->indexOfListItem (&itemToMove) : -1),
      targetIndex (indexInTarget)
{
}

bool MoveListItem::moveTo (List* list, int index)
{
    if (item == nullptr)
        return false;

    // A target that was null from the start does not count as deleted, so such a move still runs.
    if (! source.wasObjectDeleted() && ! target.wasObjectDeleted())
        item->moveTo (list, index, false, history);

    return true;
}

} // namespace kerv
