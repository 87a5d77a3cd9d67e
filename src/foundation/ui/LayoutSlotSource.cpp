#include "foundation/ui/LayoutSlotSource.h"

#include "foundation/ui/LayoutSlotProvider.h"
#include "foundation/ui/OverLayComponent.h"

namespace kerv
{

LayoutSlotSource::LayoutSlotSource() = default;
LayoutSlotSource::~LayoutSlotSource() = default;

void LayoutSlotSource::toggleInSlot (juce::Component& from)
{
    if (auto* provider = LayoutSlotProvider::findProvider (&from))
        slotProvider = provider;

    if (slotOverlay != nullptr && slotOverlay->isVisible())
        hideFromSlot();
    else
        showInSlot();
}

void LayoutSlotSource::showInSlot()
{
    // A rebuilt editor takes over the overlay without telling its source.
    if (slotProvider == nullptr)
        slotProvider = LayoutSlotProvider::findProvider (slotOverlay.get());

    if (slotProvider == nullptr)
        return;

    if (slotOverlay == nullptr)
        if (auto content = createLayoutComponent())
            slotOverlay = std::make_unique<OverLayComponent> (*this, std::move (content));

    if (slotOverlay != nullptr)
        slotProvider->showOverlay (*slotOverlay, getLayoutSlotNames()[0]);
}

void LayoutSlotSource::hideFromSlot()
{
    if (slotOverlay != nullptr)
        slotOverlay->setVisible (false);
}

} // namespace kerv
