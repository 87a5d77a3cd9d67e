#pragma once

#include "processor/items/AudioItem.h"
#include "processor/items/MuteSoloSet.h"

namespace kerv
{

/** The owning list of audio items, which is also their mute and solo set and a model for a juce::ListBox.

    Message thread, except for prepare() and release(), which follow the owner's.
*/
class AudioItemList : public MuteSoloSet, public XmlAbleList<AudioItem>, public TaggedItemHandler
{
public:
    KERV_XML_TYPE (AudioItemList)

    explicit AudioItemList (KERVHistory* history);
    ~AudioItemList() override;

    /** Items that are inserted later are prepared with the same values. */
    virtual void prepare (double newSampleRate, int newBlockSize);
    virtual void release();
    [[nodiscard]] double getSampleRate() const { return sampleRate; }
    [[nodiscard]] int getBlockSize() const { return blockSize; }

    /** Called when an item starts or stops being active, and as it leaves. */
    virtual void itemActiveChanged (AudioItem& item, bool isLeaving) = 0;

    //==================================================================================================================
    /** Appends a new item that has read the element, if there is one; undoably when there is a history. */
    AudioItem* createItemFromXml (KERVHistory* history, const juce::XmlElement* xml, XmlMode mode);

    /** When no item comes of it, the open transaction is undone. */
    ListItem* createNewItem (KERVHistory* history) override;

    /** Removes all but the locked items: into the history's trash, or for good without a history. */
    virtual void clear (KERVHistory* history);

    void setMinimumItemCount (int count) { minimumItemCount = count; }
    [[nodiscard]] int getMinimumItemCount() const { return minimumItemCount; }
    void ensureMinimumItems();

    void swapItemsWith (AudioItemList& other, KERVHistory* history);
    void copyItemsFrom (const AudioItemList& other, KERVHistory* history);

    [[nodiscard]] virtual juce::String getItemTypeName() const { return AudioItem::getStaticTypeName(); }
    [[nodiscard]] AudioItem* getItemWithId (const juce::Uuid& id) const;

    /** The first item of a list that may not be empty. */
    [[nodiscard]] AudioItem* getDefaultItem() const;

    /** Blocks until the user has picked an item, a new one or none. Dismissing the menu keeps the current item. */
    AudioItem* showChoiceMenu (AudioItem* current);

    //==================================================================================================================
    /** Selects the item alone; null selects nothing. */
    void selectItem (AudioItem* item);
    [[nodiscard]] AudioItem* getSelectedItem() const;

    void setSelectedMuted (bool shouldBeMuted);
    void setSelectedSoloed (bool shouldBeSoloed);

    /** A transaction is begun when it has a name. */
    void removeSelected (KERVHistory* history, const juce::String& transactionName);
    void duplicateSelected (KERVHistory* history, const juce::String& transactionName);

    /** Selects the item that this client refers to. */
    void setClient (AudioItemClient* newClient);
    [[nodiscard]] AudioItemClient* getClient() const { return activeClient; }

    //==================================================================================================================
    /** Dropped files of the items' kind become new items. */
    [[nodiscard]] bool isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag) override;
    void itemDropped (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override;
    [[nodiscard]] bool canHandle (const TaggedItemBase& item) const override;

    [[nodiscard]] virtual bool acceptsXmlChild (const juce::XmlElement& child) const;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected) override;
    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& event) override;
    void selectedRowsChanged (int lastRow) override;
    void deleteKeyPressed (int row) override;

protected:
    void insertItem (ListItem& item, int index) override;
    void removeItem (ListItem& item) override;

    /** The dragged item, if it is of a kind that this list holds. */
    [[nodiscard]] AudioItem* findHoldableItem (const GrovanTreeItemDragAndDropComponent& drag) const;

    /** Moves the item here, or copies it with alt held. A drag with the right button asks. */
    void moveOrCopyHere (AudioItem& item, GrovanTreeItemDragAndDropComponent& drag);

private:
    [[nodiscard]] std::vector<AudioItem*> getSelectedLastFirst() const;

    juce::WeakReference<AudioItemClient> activeClient;
    double sampleRate = 0.0;
    int blockSize = 0, minimumItemCount = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioItemList)
};

} // namespace kerv
