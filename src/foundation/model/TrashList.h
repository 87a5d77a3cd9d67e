#pragma once

#include "foundation/model/OwnedList.h"

namespace kerv
{

/** Where a removed item waits, alive and unchanged, so that its removal can be undone. */
class TrashList final : public OwnedList<ListItem>
{
public:
    using Arrivals = std::vector<juce::WeakReference<ListItem>>;

    /** The items that came in since the last call, so that the history can tell which step brought each. */
    [[nodiscard]] Arrivals takeArrivals() { return std::exchange (arrivals, {}); }

protected:
    void insertItem (ListItem& item, int index) override
    {
        OwnedList::insertItem (item, index);
        arrivals.emplace_back (&item);
    }

    // Nothing reads the order of the trash, and closing the gap would move every item behind the one that leaves,
    // which an undo of a step that emptied a long list would pay for with the square of its length.
    void removeItem (ListItem& item) override
    {
        if (const auto index = indexOfListItem (&item); index >= 0)
        {
            const auto last = getNumListItems() - 1;
            swapItems (index, last);
            removeItemAt (last);
        }
    }

private:
    Arrivals arrivals;
};

[[nodiscard]] inline bool isTrash (const List* list)
{
    return dynamic_cast<const TrashList*> (list) != nullptr;
}

} // namespace kerv
