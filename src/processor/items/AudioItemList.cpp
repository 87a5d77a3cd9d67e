#include "processor/items/AudioItemList.h"

#include "foundation/dragdrop/GrovanTreeItemDragAndDropComponent.h"
#include "foundation/model/UpdateBatch.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Dialogs.h"
#include "foundation/services/Keyboard.h"
#include "foundation/ui/Palette.h"
#include "processor/items/AudioItemClient.h"

namespace kerv
{
namespace
{

constexpr auto selectionTag = "selecteditems";

enum class DropAction
{
    none,
    move,
    copy
};

DropAction chooseDropAction (juce::ModifierKeys modifiersAtDragStart)
{
    if (! modifiersAtDragStart.isRightButtonDown())
        return Keyboard::getModifiersNow().isAltDown() ? DropAction::copy : DropAction::move;

    juce::PopupMenu menu;
    menu.addItem (static_cast<int> (DropAction::move), "move");
    menu.addItem (static_cast<int> (DropAction::copy), "copy");
    return static_cast<DropAction> (Dialogs::showMenuAndWait (menu));
}

} // namespace

AudioItemList::AudioItemList (KERVHistory* history) : XmlAbleList (history)
{
}

AudioItemList::~AudioItemList()
{
    // The items die after this, and must not ask what is left of the list for an update.
    MuteSoloSet::masterReference.clear();
}

void AudioItemList::prepare (double newSampleRate, int newBlockSize)
{
    sampleRate = newSampleRate;
    blockSize = newBlockSize;

    for (auto* item : lastFirst (getItems()))
        item->prepare (sampleRate, blockSize);
}

void AudioItemList::release()
{
    for (auto* item : lastFirst (getItems()))
        item->release();
}

void AudioItemList::insertItem (ListItem& item, int index)
{
    static_cast<AudioItem&> (item).setOwnerList (this);
    XmlAbleList::insertItem (item, index);
}

void AudioItemList::removeItem (ListItem& item)
{
    XmlAbleList::removeItem (item);
    getSelection().deselect (&item);
    static_cast<AudioItem&> (item).setMuteSoloSet (nullptr, true);
}

//======================================================================================================================
AudioItem* AudioItemList::createItemFromXml (KERVHistory* history, const juce::XmlElement* xml, XmlMode mode)
{
    auto item = createItem (xml);

    if (item == nullptr)
        return nullptr;

    item->setHistory (history);

    if (xml != nullptr)
        item->readXmlAttributes (*xml, mode, history);

    return adopt (std::move (item), true, history);
}

ListItem* AudioItemList::createNewItem (KERVHistory* history)
{
    auto* item = createItemFromXml (history, nullptr, XmlMode::state);

    if (item != nullptr)
        item->itemCreated();
    else if (history != nullptr)
        history->undoCurrentTransactionOnly();

    return item;
}

void AudioItemList::clear (KERVHistory* history)
{
    const UpdateBatch batch;
    getSelection().deselectAll();
    activeClient = nullptr;

    for (auto* item : lastFirst (getItems()))
    {
        if (item->canRemove() && history != nullptr)
            item->remove (true, history);
        else if (item->canRemove())
            deleteItem (*item);
    }
}

void AudioItemList::ensureMinimumItems()
{
    while (getNumListItems() < minimumItemCount && adopt (createItem (nullptr), true, getHistory()) != nullptr)
    {
    }
}

void AudioItemList::swapItemsWith (AudioItemList& other, KERVHistory* history)
{
    const auto theirs = other.getItems();

    for (auto* item : lastFirst (getItems()))
        item->moveTo (&other, -1, history != nullptr, history);

    for (auto* item : theirs)
        item->moveTo (this, -1, history != nullptr, history);
}

void AudioItemList::copyItemsFrom (const AudioItemList& other, KERVHistory* history)
{
    for (auto* item : other.getItems())
        item->duplicate (this, history);
}

AudioItem* AudioItemList::getItemWithId (const juce::Uuid& id) const
{
    for (auto* item : lastFirst (getItems()))
        if (item->getId() == id)
            return item;

    return nullptr;
}

AudioItem* AudioItemList::getDefaultItem() const
{
    return minimumItemCount > 0 ? getItem (0) : nullptr;
}

AudioItem* AudioItemList::showChoiceMenu (AudioItem* current)
{
    constexpr int newId = 1, noneId = 2, firstItemId = 3;
    juce::PopupMenu menu;

    for (auto i = getNumListItems(); --i >= 0;)
        menu.addItem (firstItemId + i, getItem (i)->getName(), true, getItem (i) == current);

    if (minimumItemCount == 0)
        menu.addItem (noneId, "none", true, current == nullptr);

    menu.addSeparator();
    menu.addItem (newId, "new");

    switch (const auto choice = Dialogs::showMenuAndWait (menu))
    {
        case 0: return current;
        case newId: return adopt (createItem (nullptr));
        case noneId: return nullptr;
        default: return getItem (choice - firstItemId);
    }
}

//======================================================================================================================
void AudioItemList::selectItem (AudioItem* item)
{
    if (item != nullptr)
        getSelection().selectOnly (item);
    else
        getSelection().deselectAll();
}

AudioItem* AudioItemList::getSelectedItem() const
{
    return static_cast<AudioItem*> (getSelection().getSelectedItem (0));
}

std::vector<AudioItem*> AudioItemList::getSelectedLastFirst() const
{
    std::vector<AudioItem*> selected;

    for (auto* item : lastFirst (getSelection()))
        selected.push_back (static_cast<AudioItem*> (item));

    return selected;
}

void AudioItemList::setSelectedMuted (bool shouldBeMuted)
{
    for (auto* item : getSelectedLastFirst())
        item->setMuted (shouldBeMuted, false);
}

void AudioItemList::setSelectedSoloed (bool shouldBeSoloed)
{
    for (auto* item : getSelectedLastFirst())
        item->setSoloed (shouldBeSoloed, false);
}

void AudioItemList::removeSelected (KERVHistory* history, const juce::String& transactionName)
{
    if (transactionName.isNotEmpty())
        beginTransaction (history, transactionName);

    for (auto* item : getSelectedLastFirst())
        item->remove (history != nullptr, history);
}

void AudioItemList::duplicateSelected (KERVHistory* history, const juce::String& transactionName)
{
    if (transactionName.isNotEmpty())
        beginTransaction (history, transactionName);

    const auto originals = getSelectedLastFirst();

    for (auto* item : originals)
        item->duplicate (this, history);

    getSelection().deselectAll();

    for (auto* item : originals)
        item->select (false);
}

void AudioItemList::setClient (AudioItemClient* newClient)
{
    activeClient = newClient;
    getSelection().changed();
    selectItem (newClient != nullptr ? newClient->getItem() : nullptr);
}

//======================================================================================================================
bool AudioItemList::isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag)
{
    return drag.isAcceptedBy (*this);
}

bool AudioItemList::canHandle (const TaggedItemBase& item) const
{
    return item.getTag().equalsIgnoreCase (getItemTypeName());
}

void AudioItemList::itemDropped (int, int, GrovanTreeItemDragAndDropComponent& drag)
{
    for (const auto* dropped : lastFirst (drag.getTaggedItems (*this)))
    {
        if (const auto xml = AudioItemList::canHandle (*dropped) ? readXmlFile (dropped->getFile()) : nullptr)
        {
            beginTransaction (getHistory(), "load preset");
            createItemFromXml (drag.getDragHistory(), xml.get(), XmlMode::preset);
        }
    }
}

AudioItem* AudioItemList::findHoldableItem (const GrovanTreeItemDragAndDropComponent& drag) const
{
    auto* item = getFirstAudioItem (drag);
    return item != nullptr && canHold (*item) ? item : nullptr;
}

void AudioItemList::moveOrCopyHere (AudioItem& item, GrovanTreeItemDragAndDropComponent& drag)
{
    switch (chooseDropAction (drag.getModifiers()))
    {
        case DropAction::move: item.moveTo (this, -1, true, beginTransaction (drag.getDragHistory(), "move")); break;
        case DropAction::copy: item.duplicate (this, beginTransaction (drag.getDragHistory(), "copy")); break;
        case DropAction::none: break;
    }
}

//======================================================================================================================
bool AudioItemList::acceptsXmlChild (const juce::XmlElement& child) const
{
    return ! child.getTagName().equalsIgnoreCase (selectionTag);
}

void AudioItemList::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    const UpdateBatch batch;
    clear (history);

    for (const auto* child : xml.getChildIterator())
        if (! child->isTextElement() && acceptsXmlChild (*child))
            createItemFromXml (history, child, mode);

    if (const auto* selected = findChild (xml, selectionTag); selected != nullptr && mode == XmlMode::state)
        for (const auto* entry : selected->getChildIterator())
            if (auto* item = getItem (entry->getIntAttribute (xmlKey::value)))
                item->select (false);

    update();
    sendChangeMessage();
}

//======================================================================================================================
void AudioItemList::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    if (isSelected)
        g.fillAll (palette::highlight);

    if (const auto* item = getItem (row))
    {
        g.setColour (palette::text);
        g.drawText (juce::String (row) + " " + item->getName(), 0, 0, width, height, juce::Justification::left);
    }
}

juce::Component* AudioItemList::refreshComponentForRow (int row, bool, juce::Component* existing)
{
    // The list box hands the old row over, and one past the end would go on showing an item that has moved up.
    // It goes before the new one is made, since it hides the panels that the new one shows.
    std::unique_ptr<juce::Component> { existing }.reset();

    auto* item = getItem (row);
    return item != nullptr ? item->createComponent().release() : nullptr;
}

void AudioItemList::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    if (auto* item = getItem (row); item != nullptr && event.mods.isRightButtonDown())
        item->showContextMenu (*event.eventComponent);
}

void AudioItemList::selectedRowsChanged (int lastRow)
{
    if (auto* item = getItem (lastRow))
        selectItem (item);
}

void AudioItemList::deleteKeyPressed (int row)
{
    if (auto* item = getItem (row))
        item->remove (true, beginTransaction (getHistory(), "remove"));
}

} // namespace kerv
