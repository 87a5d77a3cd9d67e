/*
 * Implements what a list can do without knowing how its items are stored: lookups go through
 * getNumListItems() and getListItem(), and items leave through ListItem::moveTo().
 */
#include "foundation/model/List.h"

#include "foundation/model/KERVHistory.h"

namespace kerv
{

List::List (KERVHistory* history) : listHistory (history)
{
}

ListItem* List::getLastListItem() const
{
    // An empty list asks for index -1, which getListItem() answers with null.
    return getListItem (getNumListItems() - 1);
}

juce::Array<ListItem*> List::getListItems() const
{
    juce::Array<ListItem*> items;

    for (int i = 0; i < getNumListItems(); ++i)
        items.add (getListItem (i));

    return items;
}

int List::indexOfListItem (const ListItem* item) const
{
    // Counting down from the end makes -1 the result for a missing item or an empty list.
    auto index = getNumListItems() - 1;

    while (index >= 0 && getListItem (index) != item)
        --index;

    return index;
}

void List::deleteItem (ListItem& item)
{
    jassert (item.getOwnerList() == this);

    // A save on another thread can still reach the item through whatever refers to it.
    const StateLock lock;
    item.aboutToBeDeleted();
    // Declared after the lock, so the item is deleted before the lock is released.
    const std::unique_ptr<ListItem> doomed (&item);
    item.moveTo (nullptr, -1, false, nullptr);
}

ListItem* List::createNewItem (KERVHistory* history)
{
    return itemFactory != nullptr ? adopt (itemFactory->createListItem (nullptr), true, history) : nullptr;
}

void List::setHistory (KERVHistory* history)
{
    if (history != nullptr)
        listHistory = history;
}

} // namespace kerv
