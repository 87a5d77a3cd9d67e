#pragma once

#include "foundation/model/KERVHistory.h"

namespace kerv
{

/** The undo step of one ListItem::moveTo(). It moves nothing once the item or either list is gone, and answers false
    once the item is: KERVHistory, which records it, takes that as done rather than forgetting its whole history. */
class MoveListItem final : public juce::UndoableAction
{
public:
    /** An item that is in no list yet comes from the trash, so that undoing its arrival leaves it with an owner. */
    MoveListItem (ListItem& itemToMove, List* targetList, KERVHistory& owningHistory, int indexInTarget);

    bool perform() override { return moveTo (target, targetIndex); }
    bool undo() override { return moveTo (source, sourceIndex); }

private:
    bool moveTo (List* list, int index);

    juce::WeakReference<ListItem> item;
    juce::WeakReference<KERVHistory> history;
    juce::WeakReference<List> source, target;
    int sourceIndex, targetIndex;
};

} // namespace kerv
