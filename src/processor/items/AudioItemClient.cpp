/*
 * Holds one object's choice of an item from a list, and keeps the item's record of its clients in
 * step. A change goes through setItem(), which wraps it in an action for the history, and the
 * action calls setItemDirect() to swap the registration and tell the listeners. The menus pick,
 * create or clone an item and then take the same path. Saving writes both a copy of the item and
 * its id, and reading decides which of the two to use. An item that is destroyed reports through
 * itemDeleted(), outside the history.
 */
#include "processor/items/AudioItemClient.h"

#include "foundation/model/Xml.h"
#include "foundation/services/Dialogs.h"

namespace kerv
{

AudioItemClient::AudioItemClient (AudioItemList& listOfItems, AudioItem* owningItem, const juce::String& xmlPrefix)
    : list (&listOfItems),
      ownItem (owningItem)
{
    setXmlName (xmlPrefix);
}

AudioItemClient::~AudioItemClient()
{
    if (item != nullptr)
        item->removeClient (*this);
}

bool AudioItemClient::isSoleClient() const
{
    return item != nullptr && item->hasOnlyClient (*this);
}

void AudioItemClient::setItem (AudioItem* newItem, KERVHistory* history)
{
    // Choosing the current item again is dropped here, so it leaves no empty step in the history.
    if (newItem != getItem())
        performUndoably (history, std::make_unique<AudioItemClientItemChangeAction> (*this, newItem));
}

void AudioItemClient::setItemDirect (AudioItem* newItem)
{
    if (newItem == getItem())
        return;

    if (item != nullptr)
        item->removeClient (*this);

    // Set before addClient() and itemChanged(), so that code they call already sees the new item
    // through getItem().
    item = newItem;

    if (item != nullptr)
        item->addClient (*this);

    itemChanged();

    // The size is read again on each turn, so a listener that removes itself cannot send the index
    // past the end.
    for (int i = 0; i < listeners.size(); ++i)
        listeners.getUnchecked (i)->clientItemChanged (*this, newItem);

    sendChangeMessage();
}

void AudioItemClient::createNewItem (KERVHistory* history)
{
    if (auto* created = list != nullptr ? list->createItemFromXml (history, nullptr, XmlMode::state) : nullptr)
        setItem (created, history);
}

void AudioItemClient::ensureItem()
{
    if (item != nullptr || list == nullptr)
        return;

    // The list is filled to its minimum first, so that there can be a first item to fall back on
    // when no preferred one exists.
    list->ensureMinimumItems();
    setItem (preferredItem != nullptr ? preferredItem.get() : list->getItem (0), list->getHistory());
}

void AudioItemClient::makeActiveClient()
{
    if (list != nullptr)
        list->setClient (this);
}

std::unique_ptr<juce::Component> AudioItemClient::createComponent() const
{
    // The qualified call gives the plain row even if the owning item overrides createComponent(),
    // so such an override can call this method without recursion.
    return ownItem != nullptr ? ownItem->AudioItem::createComponent() : nullptr;
}

void AudioItemClient::itemDeleted()
{
    // Called from the item's destructor while it walks its clients, so the pointer is just
    // dropped, with no removeClient() and no undoable action.
    item = nullptr;
    itemChanged();
    sendChangeMessage();
}

//======================================================================================================================
juce::PopupMenu AudioItemClient::buildListMenu (int firstId, bool includeHidden) const
{
    juce::PopupMenu menu;

    // Entries appear from last to first, but each id is still firstId plus the list index, which
    // callers subtract again. With firstId 1000, the entry at index 3 gets 1003. Callers have
    // checked that there is a list.
    for (auto i = list->getNumListItems(); --i >= 0;)
        if (const auto* entry = list->getItem (i); includeHidden || ! entry->isHiddenFromClients())
            menu.addItem (firstId + i, entry->getName(), true, entry == getItem());

    return menu;
}

void AudioItemClient::showChoiceMenu (KERVHistory* history)
{
    // Item ids count up from 1 and must stay below noneId, which leaves room for 999 entries.
    constexpr int firstItemId = 1, noneId = 1000, newId = 1001;

    if (list == nullptr)
        return;

    auto menu = buildListMenu (firstItemId, true);
    menu.addSeparator();
    menu.addItem (noneId, "none", true, item == nullptr);
    menu.addSeparator();
    menu.addItem (newId, "new");

    const auto choice = Dialogs::showMenuAndWait (menu);

    if (choice == noneId)
        setItem (nullptr, history);
    else if (choice == newId)
        createNewItem (history);
    else if (auto* chosen = list->getItem (choice - firstItemId))
        setItem (chosen, history);
}

void AudioItemClient::showItemMenu (bool withMenu, KERVHistory* history)
{
    // Clone ids run from 1 to 999 and change ids from 1000 to 5999, so a list must fit in both
    // ranges.
    constexpr int firstCloneId = 1, firstChangeId = 1000, clearUnusedId = 6000, cloneCurrentId = 7000, noneId = 8000;

    if (list == nullptr)
        return;

    // Without a menu the current item is cloned at once, into the history as it stands, with no
    // new transaction.
    if (! withMenu)
        return cloneAndUse (item.get(), history);

    juce::PopupMenu menu;
    menu.addItem (noneId, "none");
    menu.addItem (cloneCurrentId, "clone current");
    menu.addSubMenu ("change", buildListMenu (firstChangeId, false));
    menu.addSubMenu ("clone", buildListMenu (firstCloneId, false));
    menu.addSubMenu ("preset", {});
    menu.addItem (clearUnusedId, "clear unused items");

    const auto choice = Dialogs::showMenuAndWait (menu);

    // The fixed ids are compared first, because they too lie above firstChangeId. After them, 1003
    // changes to the item at index 3, and 4 clones that item. A dismissed menu gives 0 and matches
    // no branch.
    if (choice == noneId)
        setItem (nullptr, beginTransaction (history, "duplicate item"));
    else if (choice == cloneCurrentId)
        cloneAndUse (item.get(), beginTransaction (history, "duplicate item"));
    else if (choice == clearUnusedId)
        removeUnusedItems (beginTransaction (history, "clear unused item"));
    else if (choice >= firstChangeId)
        setItem (list->getItem (choice - firstChangeId), beginTransaction (history, "change item"));
    else if (choice >= firstCloneId)
        cloneAndUse (list->getItem (choice - firstCloneId), beginTransaction (history, "clone item"));
}

void AudioItemClient::cloneAndUse (AudioItem* original, KERVHistory* history)
{
    if (auto* copy = original != nullptr ? original->duplicate (list, history) : nullptr)
        setItem (copy, history);
}

void AudioItemClient::removeUnusedItems (KERVHistory* history)
{
    for (auto* entry : lastFirst (list->getItems()))
        if (! entry->hasClients() && entry->canRemove())
            entry->remove (true, history);
}

//======================================================================================================================
const juce::XmlElement* AudioItemClient::getItemElement (const juce::XmlElement& xml) const
{
    return xml.getFirstChildElement();
}

void AudioItemClient::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    // No item is saved as nothing at all. Reading then finds neither an id nor a copy, and sets
    // the client to null.
    if (item == nullptr)
        return;

    item->saveToXml (xml, mode);
    xml.setAttribute (xmlKey::referenceId, item->getId().toString());
}

void AudioItemClient::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    if (list == nullptr)
        return;

    const auto* copy = getItemElement (xml);
    auto* found = xml.hasAttribute (xmlKey::referenceId)
                      ? list->getItemWithId (xml.getStringAttribute (xmlKey::referenceId))
                      : nullptr;

    // An item found by id is shared if the mode keeps identity, and its saved copy is ignored. If
    // the id is not in the list, or the mode asks for separate items, a new one is created from
    // the copy. With an id alone, the item found is used in any mode.
    if (copy != nullptr && (found == nullptr || ! keepsIdentity (mode)))
    {
        found = list->createItemFromXml (history, copy, mode);

        if (found != nullptr)
            found->createNewId();
    }

    setItem (found, history);
}

//======================================================================================================================
AudioItemClientItemChangeAction::AudioItemClientItemChangeAction (AudioItemClient& clientToChange, AudioItem* itemToSet)
    : client (&clientToChange),
      oldItem (clientToChange.getItem()),
      newItem (itemToSet)
{
}

bool AudioItemClientItemChangeAction::apply (AudioItem* item)
{
    // The history can outlive the client, and false then reports that nothing was changed.
    if (client == nullptr)
        return false;

    // Calling setItem() here would put another action into the history while this one is being
    // carried out.
    client->setItemDirect (item);
    return true;
}

} // namespace kerv
