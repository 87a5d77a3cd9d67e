#pragma once

#include "foundation/model/List.h"
#include "foundation/model/StateLock.h"

namespace kerv
{

/** A list that owns its items, and that a juce::ListBox can show. Message thread. */
template <typename Item>
class OwnedList : public List, public juce::ListBoxModel
{
public:
    using List::List;

    ~OwnedList() override
    {
        // A dying item must not find its way back into a list that is half gone.
        List::masterReference.clear();
        items.clear();
    }

    /** Null outside the list. */
    [[nodiscard]] Item* getItem (int index) const { return items[index]; }

    /** A copy, which stays valid while items are moved. */
    [[nodiscard]] std::vector<Item*> getItems() const { return { items.begin(), items.end() }; }

    /** Deletes every item for good, last first and without a change message. */
    void deleteAllItems()
    {
        const StateLock lock;
        getSelection().deselectAll();
        items.clear();
    }

    [[nodiscard]] int getNumListItems() const override { return items.size(); }
    [[nodiscard]] ListItem* getListItem (int index) const override { return items[index]; }

    // An item is mostly looked for next to the one found last, as when a step of many moves is undone, so the search
    // spreads out from there.
    [[nodiscard]] int indexOfListItem (const ListItem* item) const override
    {
        const auto numItems = items.size();

        for (auto below = std::min (lastFound.load(), numItems - 1), above = below + 1; below >= 0 || above < numItems;
             --below, ++above)
        {
            for (const auto index : { below, above })
            {
                if (index >= 0 && index < numItems && items.getUnchecked (index) == item)
                {
                    lastFound = index;
                    return index;
                }
            }
        }

        return -1;
    }

    [[nodiscard]] bool canHold ([[maybe_unused]] const ListItem& item) const override
    {
        if constexpr (std::is_same_v<Item, ListItem>)
            return true;
        else
            return dynamic_cast<const Item*> (&item) != nullptr;
    }

    int getNumRows() override { return items.size(); }

    void paintListBoxItem (int, juce::Graphics& g, int width, int height, bool isSelected) override
    {
        if (isSelected)
            g.fillAll (juce::Colours::red);

        g.setColour (juce::Colours::black);
        g.drawHorizontalLine (height - 1, 0.0f, static_cast<float> (width));
    }

protected:
    // An item leaves its list before it joins one, so it never arrives where it already is; looking would cost a
    // walk through the list for every item added.
    void insertItem (ListItem& item, int index) override
    {
        if (canHold (item))
            items.insert (index, static_cast<Item*> (&item));

        sendChangeMessage();
    }

    void removeItem (ListItem& item) override { removeItemAt (indexOfListItem (&item)); }

    void removeItemAt (int index)
    {
        items.remove (index, false);
        sendChangeMessage();
    }

    void swapItems (int first, int second) { items.swap (first, second); }

private:
    juce::OwnedArray<Item> items;
    mutable std::atomic<int> lastFound { std::numeric_limits<int>::max() };
};

} // namespace kerv
