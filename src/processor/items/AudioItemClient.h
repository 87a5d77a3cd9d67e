#pragma once

#include "foundation/model/Saved.h"
#include "processor/items/AudioItemList.h"

namespace kerv
{

/** A saved, undoable reference to one item of a list. Message thread. */
class AudioItemClient : public virtual XmlAble
{
public:
    KERV_XML_TYPE (AudioItemClient)

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void clientItemChanged (AudioItemClient& client, AudioItem* newItem) = 0;
    };

    /** The own item is the one that this client belongs to, not the one it refers to. */
    AudioItemClient (AudioItemList& listOfItems, AudioItem* owningItem, const juce::String& xmlPrefix);
    ~AudioItemClient() override;

    [[nodiscard]] AudioItem* getItem() const { return item.get(); }
    [[nodiscard]] AudioItemList* getList() const { return list; }
    [[nodiscard]] bool isSoleClient() const;

    /** Undoable when there is a history. */
    virtual void setItem (AudioItem* newItem, KERVHistory* history);
    virtual void setItemDirect (AudioItem* newItem);
    void createNewItem (KERVHistory* history);

    /** Without an item, takes the preferred one or else the list's first. */
    void ensureItem();
    void setPreferredItem (AudioItem* newItem) { preferredItem = newItem; }

    /** Has the list select this client's item. */
    void makeActiveClient();

    /** Called by the item's destructor. */
    void itemDeleted();

    /** Both block until the user has picked. Without its menu, the second clones the current item. */
    void showChoiceMenu (KERVHistory* history);
    void showItemMenu (bool withMenu, KERVHistory* history);

    /** A row for the own item. */
    [[nodiscard]] std::unique_ptr<juce::Component> createComponent() const;

    void addListener (Listener& listener) { listeners.addIfNotAlreadyThere (&listener); }
    void removeListener (Listener& listener) { listeners.removeAllInstancesOf (&listener); }

    /** The item is saved both by id and as a copy; the copy is used wherever ids do not hold. */
    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

protected:
    virtual void itemChanged() {}
    [[nodiscard]] virtual const juce::XmlElement* getItemElement (const juce::XmlElement& xml) const;

private:
    [[nodiscard]] juce::PopupMenu buildListMenu (int firstId, bool includeHidden) const;
    void cloneAndUse (AudioItem* original, KERVHistory* history);
    void removeUnusedItems (KERVHistory* history);

    juce::WeakReference<AudioItemList> list;
    Saved<juce::WeakReference<AudioItem>> item;
    juce::WeakReference<AudioItem> preferredItem, ownItem;
    juce::Array<Listener*> listeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioItemClient)
};

/** The undo step of AudioItemClient::setItem(). It fails once the client is gone. */
class AudioItemClientItemChangeAction final : public juce::UndoableAction
{
public:
    AudioItemClientItemChangeAction (AudioItemClient& clientToChange, AudioItem* itemToSet);

    bool perform() override { return apply (newItem); }
    bool undo() override { return apply (oldItem); }

private:
    bool apply (AudioItem* item);

    juce::WeakReference<AudioItemClient> client;
    juce::WeakReference<AudioItem> oldItem, newItem;
};

} // namespace kerv
