#include "processor/items/MuteSoloSet.h"

#include "foundation/model/LastFirst.h"
#include "foundation/model/UpdateBatch.h"

namespace kerv
{

// An item joins only after leaving, so it is here once; and items mostly leave in the reverse order they joined in.
void MuteSoloSet::leave (MuteSoloItem& item)
{
    for (auto index = members.size(); --index >= 0;)
    {
        if (members.getUnchecked (index) == &item)
        {
            members.remove (index);
            return;
        }
    }
}

void MuteSoloSet::update()
{
    if (! UpdateBatch::isOpen())
    {
        handleAsyncUpdate();
    }
    else if (! std::exchange (isUpdateDeferred, true))
    {
        UpdateBatch::defer (
            [set = juce::WeakReference<MuteSoloSet> (this)]
            {
                if (set != nullptr)
                    set->handleAsyncUpdate();
            });
    }
}

void MuteSoloSet::handleAsyncUpdate()
{
    isUpdateDeferred = false;

    const auto items = lastFirst (members);
    const auto isAnySoloed = std::ranges::any_of (items, &MuteSoloItem::isSoloed);
    juce::Array<MuteSoloItem*> audibleItems;

    for (auto* item : items)
    {
        item->audible = isAnySoloed ? item->isSoloed() : ! item->isMuted();

        if (item->audible)
            audibleItems.add (item);
    }

    for (auto* item : items)
        item->audibilityChanged();

    audibleItemsChanged (audibleItems);
}

} // namespace kerv
