/*
 * Ties an item to its list, to the clients that use it and to its saved form. Being inserted in a
 * list prepares the item, and being trashed takes it away from its clients and releases it. The
 * list pointer survives the trash, so setActive() checks for that case separately. Copies are made
 * by writing the item to XML and having a list create a new one from it, and a drop replaces the
 * item in a similar way.
 */
#include "processor/items/AudioItem.h"

#include "editor/rows/AudioItemComp.h"
#include "foundation/dragdrop/GrovanTreeItemDragAndDropComponent.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Dialogs.h"
#include "foundation/services/HistorySource.h"
#include "processor/items/AudioItemClient.h"
#include "processor/items/AudioItemList.h"

namespace kerv
{
namespace
{

constexpr int removeId = 1;
constexpr int duplicateId = 4;

} // namespace

AudioItem::AudioItem (const juce::String& xmlPrefix)
{
    setXmlName (xmlPrefix);
    locked.setIconName ("lock");
}

AudioItem::~AudioItem()
{
    // Cleared before the clients are told, so that weak references to this item already read null
    // in whatever they do in response.
    masterReference.clear();

    for (auto* client : lastFirst (clients))
        client->itemDeleted();
}

// The flag is stored even without a list or in the trash; only telling the list depends on those.
// Setting the same value again tells nobody.
void AudioItem::setActive (bool shouldBeActive)
{
    // An item in the trash remembers its list, but must not start running there.
    if (std::exchange (active, shouldBeActive) != shouldBeActive && list != nullptr && ! isTrash (getOwnerList()))
        list->itemActiveChanged (*this, false);
}

void AudioItem::setOwned (bool shouldBeOwned)
{
    owned = shouldBeOwned;
    sendChangeMessage();
}

//======================================================================================================================
void AudioItem::setOwnerList (AudioItemList* newList)
{
    // Null is ignored, so the item keeps its former list. Otherwise the list is stored before
    // prepare() runs, and an override of prepare() can already use getList().
    if (newList == nullptr)
        return;

    list = newList;
    setMuteSoloSet (newList, false);
    prepare (newList->getSampleRate(), newList->getBlockSize());
}

void AudioItem::ownerListChanged (List* newList)
{
    // Returning here is what keeps the former list for an item in the trash. A list of another
    // kind turns into null through the cast, and the methods that need a list then do nothing.
    if (isTrash (newList))
        return;

    list = dynamic_cast<AudioItemList*> (newList);
    notifyClients();
}

void AudioItem::aboutToBeTrashed (KERVHistory* history)
{
    // Clearing a client ends in removeClient(), which shortens this array during the loop, hence
    // the backward order. Going forwards over A, B and C would remove A, move B to index 0 and
    // carry on with C.
    for (auto* client : lastFirst (clients))
        client->setItem (nullptr, history);
}

void AudioItem::wasTrashed (bool, KERVHistory*)
{
    // The item gives up its processing resources here, and setOwnerList() prepares it again if a
    // list takes it back.
    release();
}

bool AudioItem::isSelected() const
{
    return list != nullptr && std::ranges::count (list->getSelection(), this) > 0;
}

void AudioItem::select (bool exclusive)
{
    if (list != nullptr && exclusive)
        list->selectItem (this);
    else if (list != nullptr)
        list->getSelection().addToSelection (this);
}

AudioItem* AudioItem::duplicate (AudioItemList* targetList, KERVHistory* history)
{
    auto* destination = targetList != nullptr ? targetList : getList();

    if (destination == nullptr)
        return nullptr;

    // The copy is made through XML, so a subclass has its own settings duplicated once it writes
    // and reads them. Callers must expect null, when there is no list or the list creates nothing.
    juce::XmlElement xml (getTagName());
    writeXmlAttributes (xml, XmlMode::duplicate);
    auto* copy = destination->createItemFromXml (history, &xml, XmlMode::duplicate);

    if (copy != nullptr)
    {
        // The copy needs its own id because clients find their item by id when they are read. A
        // copy of "Bass" is named "Bass copy", and a copy of that "Bass copy copy".
        copy->createNewId();
        copy->setName (copy->getName() + " copy");
    }

    return copy;
}

//======================================================================================================================
void AudioItem::addClient (AudioItemClient& client)
{
    clients.addIfNotAlreadyThere (&client);
    sendChangeMessage();
}

void AudioItem::removeClient (AudioItemClient& client)
{
    clients.removeAllInstancesOf (&client);
    sendChangeMessage();
}

void AudioItem::notifyClients()
{
    for (auto* client : lastFirst (clients))
        client->setItem (this, getHistory());
}

bool AudioItem::hasOnlyClient (const AudioItemClient& client) const
{
    return clients.size() == 1 && clients.getFirst() == &client;
}

//======================================================================================================================
std::unique_ptr<juce::Component> AudioItem::createComponent()
{
    return std::make_unique<AudioItemComp> (*this);
}

void AudioItem::showContextMenu (juce::Component& from)
{
    if (list == nullptr)
        return;

    juce::PopupMenu menu;
    // Removal must leave the list its minimum: with one item and a minimum of one, 1 > 1 fails and
    // the entry is disabled.
    menu.addItem (removeId, "remove", canRemove() && list->getNumListItems() > list->getMinimumItemCount());
    menu.addItem (duplicateId, "duplicate");

    Dialogs::showMenu (menu, &from,
                       whileAlive (*this, [&from] (auto& self, int id) { self.handleMenuChoice (id, from); }));
}

void AudioItem::handleMenuChoice (int itemId, juce::Component& from)
{
    // A transaction is begun only inside the branch taken, so dismissing the menu leaves the
    // history untouched.
    if (itemId == removeId)
        remove (true, beginTransaction (HistorySource::findHistory (&from), "remove " + getName()));
    else if (itemId == duplicateId)
        duplicate (list, beginTransaction (HistorySource::findHistory (&from), "duplicate " + getName()));
}

bool AudioItem::isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag)
{
    return drag.hasTaggedItem (getTagName());
}

void AudioItem::itemDropped (int, int, GrovanTreeItemDragAndDropComponent& drag)
{
    // Files from the desktop reach every drop target, wanted or not.
    if (list == nullptr || ! AudioItem::isInterestedInDrag (drag))
        return;

    // The list can still be used after the removal, because ownerListChanged() does not follow the
    // item into the trash.
    remove (true, beginTransaction (getHistory(), "replace " + getName()));
    list->createItemFromXml (nullptr, drag.createXmlForTag (getTagName()).get(), XmlMode::state);
}

std::unique_ptr<TaggedItemBase> AudioItem::createTaggedItem()
{
    return nullptr;
}

bool AudioItem::canHandle (const TaggedItemBase& item) const
{
    return item.getTag().equalsIgnoreCase (getTypeName());
}

void AudioItem::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    MuteSoloItem::writeXmlAttributes (xml, mode);
    xml.setAttribute (xmlKey::name, getName());
    xml.setAttribute (xmlKey::id, getId().toString());
}

void AudioItem::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    MuteSoloItem::readXmlAttributes (xml, mode, history);
    setName (xml.getStringAttribute (xmlKey::name, getName()));

    // In the other modes the item keeps the id it already has, so that reading a copy does not
    // give two items the same one.
    if (keepsIdentity (mode))
        setId (juce::Uuid (xml.getStringAttribute (xmlKey::id)));

    sendChangeMessage();
}

void addDraggedItem (GrovanTreeItemDragAndDropComponent& drag, AudioItem& item)
{
    drag.addDraggedObject (item);
}

AudioItem* getFirstAudioItem (const GrovanTreeItemDragAndDropComponent& drag)
{
    return drag.getFirstDragged<AudioItem>();
}

} // namespace kerv
