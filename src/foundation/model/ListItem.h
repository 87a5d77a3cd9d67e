#pragma once

#include "foundation/model/NamableObject.h"
#include "foundation/model/Object.h"
#include "foundation/model/VirtualDragAndDropTarget.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

class KERVHistory;
class List;

/** Something that the user can add to, remove from, reorder in and drag between lists. Message thread.

    An item is in one list at most. Removing it only moves it to the history's trash, where it waits for an undo.
*/
class ListItem : public virtual VirtualDragAndDropTarget, public virtual NamableObject, public Object
{
public:
    explicit ListItem (KERVHistory* history = nullptr);

    /** The only way to change list or position; an index of -1 appends. An undoable move is recorded in the given
        history, else in the item's own. A list that does not take items of this kind leaves it where it is. */
    void moveTo (List* target, int index, bool undoable, KERVHistory* history);

    /** Moves the item to the trash of the given history, else of its own; without either it stays. */
    virtual void remove (bool undoable, KERVHistory* history);
    [[nodiscard]] virtual bool canRemove() const { return true; }

    [[nodiscard]] List* getOwnerList() const { return ownerList.get(); }

    /** The neighbours, wrapping around at either end. */
    [[nodiscard]] ListItem* getPreviousItem() const;
    [[nodiscard]] ListItem* getNextItem() const;

    virtual void setHistory (KERVHistory* history);

    /** The item's own history, else its list's. */
    [[nodiscard]] virtual KERVHistory* getHistory() const;

    virtual void setHighlighted (bool shouldBeHighlighted);
    [[nodiscard]] bool isHighlighted() const { return highlighted; }

    /** The row that shows this item. */
    [[nodiscard]] virtual std::unique_ptr<juce::Component> createComponent() { return nullptr; }
    virtual void showContextMenu (juce::Component& /*from*/) {}

protected:
    virtual void aboutToChangeList (List* /*target*/, int /*index*/, bool /*undoable*/) {}
    virtual void ownerListChanged (List* /*newList*/) {}

    /** Called before an undoable removal is recorded, so that what depends on the item can join the transaction. */
    virtual void aboutToBeTrashed (KERVHistory*) {}
    virtual void wasTrashed (bool /*undoable*/, KERVHistory*) {}

    /** Called as List::deleteItem() takes the item out for good, so that what depends on it can go too. */
    virtual void aboutToBeDeleted() {}

private:
    friend class List;

    void changeList (List* target, int index);
    [[nodiscard]] ListItem* getNeighbour (int offset) const;

    juce::WeakReference<KERVHistory> itemHistory;
    juce::WeakReference<List> ownerList;
    bool highlighted = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ListItem)
};

} // namespace kerv
