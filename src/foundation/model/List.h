#pragma once

#include "foundation/model/ListItem.h"
#include "foundation/services/LockSource.h"

namespace kerv
{

/** Makes the items that List::createNewItem() adds. */
class ListItemFactory
{
public:
    virtual ~ListItemFactory() = default;

    /** A new item in no list; the element, when there is one, says which kind. May be null. */
    [[nodiscard]] virtual std::unique_ptr<ListItem> createListItem (const juce::XmlElement* xml) = 0;
};

/** An ordered set of ListItems with a selection. Items come and go through ListItem::moveTo(). Message thread. */
class List : public virtual juce::ChangeBroadcaster, public virtual VirtualDragAndDropTarget, public virtual LockSource
{
public:
    using Selection = juce::SelectedItemSet<ListItem*>;

    explicit List (KERVHistory* history = nullptr);

    [[nodiscard]] virtual int getNumListItems() const = 0;

    /** Null outside the list. */
    [[nodiscard]] virtual ListItem* getListItem (int index) const = 0;
    [[nodiscard]] ListItem* getLastListItem() const;
    [[nodiscard]] juce::Array<ListItem*> getListItems() const;
    [[nodiscard]] virtual int indexOfListItem (const ListItem* item) const;

    [[nodiscard]] virtual bool canHold (const ListItem&) const { return true; }

    /** Takes over a new item by moving it to the end. Returns it, or null when there is none or it is refused. */
    template <std::derived_from<ListItem> Item>
    Item* adopt (std::unique_ptr<Item> item, bool undoable = false, KERVHistory* history = nullptr)
    {
        if (item == nullptr)
            return nullptr;

        item->moveTo (this, -1, undoable, history);
        return item->ListItem::getOwnerList() != nullptr ? item.release() : nullptr;
    }

    /** Takes one of this list's items out and deletes it for good. */
    void deleteItem (ListItem& item);

    /** Appends an item from the list's factory, undoably. */
    virtual ListItem* createNewItem (KERVHistory* history);

    [[nodiscard]] Selection& getSelection() { return selection; }
    [[nodiscard]] const Selection& getSelection() const { return selection; }

    /** Null never clears the link. */
    virtual void setHistory (KERVHistory* history);
    [[nodiscard]] virtual KERVHistory* getHistory() const { return listHistory.get(); }

    [[nodiscard]] const juce::CriticalSection& getLock() const override { return listLock; }

protected:
    /** The two halves of a move. Inserting hands the item to the list; removing hands it back without deleting it. */
    virtual void insertItem (ListItem& item, int index) = 0;
    virtual void removeItem (ListItem& item) = 0;

    void setItemFactory (ListItemFactory* factory) { itemFactory = factory; }

private:
    friend class ListItem;

    Selection selection;
    juce::CriticalSection listLock;
    juce::WeakReference<KERVHistory> listHistory;
    ListItemFactory* itemFactory = nullptr;

protected:
    JUCE_DECLARE_WEAK_REFERENCEABLE (List)
};

} // namespace kerv
