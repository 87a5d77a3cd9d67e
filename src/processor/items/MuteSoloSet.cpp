#include "processor/items/MuteSoloSet.h"

#include "foundation/model/LastFirst.h"

namespace kerv
{

void MuteSoloSet::handleAsyncUpdate()
{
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
