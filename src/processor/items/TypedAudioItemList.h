#pragma once

#include "processor/items/AudioItemList.h"

namespace kerv
{

/** A list of audio items of one class, which knows which of them are running, that is audible and active.

    forEachRunningItem() is safe on the audio thread; the rest belongs to the message thread.
*/
template <std::derived_from<AudioItem> Item>
class TypedAudioItemList : public AudioItemList
{
public:
    using AudioItemList::AudioItemList;

    /** Null outside the list. */
    [[nodiscard]] Item* getTypedItem (int index) const { return static_cast<Item*> (getItem (index)); }

    [[nodiscard]] std::vector<Item*> getTypedItems() const
    {
        std::vector<Item*> typed;

        for (auto* item : getItems())
            typed.push_back (static_cast<Item*> (item));

        return typed;
    }

    /** An item cannot leave the list, let alone be deleted, while it is being visited. */
    void forEachRunningItem (std::invocable<Item&> auto&& visit) const
    {
        const juce::ScopedLock lock (runningLock);

        for (auto* item : runningItems)
            visit (*item);
    }

    [[nodiscard]] juce::String getItemTypeName() const override { return Item::getStaticTypeName(); }

    [[nodiscard]] bool canHold (const ListItem& item) const override
    {
        return dynamic_cast<const Item*> (&item) != nullptr;
    }

    void itemActiveChanged (AudioItem& item, bool isLeaving) override
    {
        // Only this thread writes the array, so it can look without the lock. Items mostly stop from the end.
        const auto found = std::find (runningItems.rbegin(), runningItems.rend(), static_cast<Item*> (&item));
        const auto isThere = found != runningItems.rend();

        if ((isLeaving || ! isRunning (item)) && isThere)
        {
            // Taking one out never reallocates, so the audio thread is not kept waiting for the allocator.
            const juce::ScopedLock lock (runningLock);
            runningItems.erase (std::next (found).base());
        }
        else if (! isLeaving && isRunning (item) && ! isThere)
        {
            auto running = runningItems;
            running.push_back (static_cast<Item*> (&item));
            setRunningItems (running);
            return;
        }

        sendChangeMessage();
    }

    [[nodiscard]] bool isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag) override
    {
        return findHoldableItem (drag) != nullptr || AudioItemList::isInterestedInDrag (drag);
    }

    void itemDropped (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override
    {
        if (auto* item = findHoldableItem (drag))
            moveOrCopyHere (*item, drag);
        else
            AudioItemList::itemDropped (x, y, drag);
    }

protected:
    virtual void itemAdded (Item&) {}
    virtual void itemRemoved (Item&) {}

    void insertItem (ListItem& item, int index) override
    {
        auto& typed = static_cast<Item&> (item);

        AudioItemList::insertItem (item, index);
        itemAdded (typed);

        // At once, or as the batch of changes that it belongs to ends, so that no block runs the item out of its place,
        // or against a mute or a solo.
        update();
    }

    void removeItem (ListItem& item) override
    {
        auto& typed = static_cast<Item&> (item);

        itemActiveChanged (typed, true);
        AudioItemList::removeItem (item);
        itemRemoved (typed);
    }

    // The set knows its members in the order they joined, which is no longer the list's once an item has moved.
    void audibleItemsChanged (const juce::Array<MuteSoloItem*>&) override
    {
        std::vector<Item*> running;

        for (auto* item : getTypedItems())
            if (isRunning (*item))
                running.push_back (item);

        setRunningItems (running);
    }

private:
    [[nodiscard]] static bool isRunning (const AudioItem& item) { return item.isAudible() && item.isActive(); }

    /** Swaps, so that the audio thread never waits for the allocator. */
    void setRunningItems (std::vector<Item*>& running)
    {
        {
            const juce::ScopedLock lock (runningLock);
            runningItems.swap (running);
        }

        sendChangeMessage();
    }

    juce::CriticalSection runningLock;
    std::vector<Item*> runningItems;
};

} // namespace kerv
