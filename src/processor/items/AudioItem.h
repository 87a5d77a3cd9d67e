#pragma once

#include "foundation/model/KERVHistory.h"
#include "foundation/model/TaggedItemHandler.h"
#include "foundation/model/TaggedItemSource.h"
#include "foundation/model/XmlAbleFactoryProduct.h"
#include "foundation/model/XmlAbleList.h"
#include "parameters/model/OnOffParameter.h"
#include "processor/items/MuteSoloItem.h"

namespace kerv
{

class AudioItemClient;
class AudioItemList;

/** A unit of audio processing in an AudioItemList: named, saved, muted, soloed, duplicated and dragged. Message thread.

    A subclass either takes a tag of its own with KERV_XML_TYPE, or keeps this one and overrides getTypeName().
*/
class AudioItem : public XmlAbleFactoryProduct,
                  public MuteSoloItem,
                  public XmlAbleListItem,
                  public virtual SimpleNamableObject,
                  public TaggedItemSource,
                  public TaggedItemHandler,
                  public DraggableObject,
                  public virtual LockSource
{
public:
    KERV_XML_TYPE (AudioItem)

    explicit AudioItem (const juce::String& xmlPrefix = {});
    ~AudioItem() override;

    virtual void prepare (double sampleRate, int blockSize) = 0;
    virtual void release() = 0;

    /** Only active items run. */
    void setActive (bool shouldBeActive);
    [[nodiscard]] virtual bool isActive() const { return active; }

    /** An owned item was made for another object, and goes when that no longer needs it. */
    void setOwned (bool shouldBeOwned);
    [[nodiscard]] bool isOwned() const { return owned; }

    //==================================================================================================================
    /** In the trash, this is still the list that the item was removed from. */
    [[nodiscard]] AudioItemList* getList() const { return list; }

    /** Called by the list as it inserts the item, which joins its mute and solo set and is prepared. */
    void setOwnerList (AudioItemList* newList);

    /** Called on an item that the user has just had the list create. */
    virtual void itemCreated() {}

    [[nodiscard]] bool isSelected() const;
    void select (bool exclusive);

    /** Appends a copy with an id of its own to the given list, or else to this item's. */
    virtual AudioItem* duplicate (AudioItemList* targetList, KERVHistory* history);

    //==================================================================================================================
    void addClient (AudioItemClient& client);
    void removeClient (AudioItemClient& client);
    virtual void notifyClients();

    [[nodiscard]] juce::Array<AudioItemClient*> getClients() const { return clients; }
    [[nodiscard]] int getNumClients() const { return clients.size(); }
    [[nodiscard]] bool hasClients() const { return ! clients.isEmpty(); }
    [[nodiscard]] bool hasOnlyClient (const AudioItemClient& client) const;

    void setHiddenFromClients (bool shouldBeHidden) { hiddenFromClients = shouldBeHidden; }
    [[nodiscard]] bool isHiddenFromClients() const { return hiddenFromClients; }

    //==================================================================================================================
    [[nodiscard]] bool canRemove() const override { return ! locked.isOn(); }
    [[nodiscard]] std::unique_ptr<juce::Component> createComponent() override;
    void showContextMenu (juce::Component& from) override;

    /** A dropped file of this item's kind replaces the item. */
    [[nodiscard]] bool isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag) override;
    void itemDropped (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override;

    [[nodiscard]] std::unique_ptr<TaggedItemBase> createTaggedItem() override;
    [[nodiscard]] bool canHandle (const TaggedItemBase& item) const override;
    [[nodiscard]] juce::String getIconName() const override { return defaultIconName; }
    [[nodiscard]] const juce::CriticalSection& getLock() const override { return itemLock; }

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    /** While on, the item may not be removed. */
    OnOffParameter locked { "locked", false };

protected:
    void ownerListChanged (List* newList) override;
    void aboutToBeTrashed (KERVHistory* history) override;
    void wasTrashed (bool undoable, KERVHistory* history) override;

private:
    void handleMenuChoice (int itemId, juce::Component& from);

    juce::WeakReference<AudioItemList> list;
    juce::Array<AudioItemClient*> clients;
    juce::CriticalSection itemLock;
    std::atomic<bool> owned { false };
    bool active = true, hiddenFromClients = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioItem)
};

void addDraggedItem (GrovanTreeItemDragAndDropComponent& drag, AudioItem& item);

/** The audio item that was added to the drag last. */
[[nodiscard]] AudioItem* getFirstAudioItem (const GrovanTreeItemDragAndDropComponent& drag);

} // namespace kerv
