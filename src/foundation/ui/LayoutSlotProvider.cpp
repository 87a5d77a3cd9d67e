#include "foundation/ui/LayoutSlotProvider.h"

#include "foundation/services/ParentLookup.h"
#include "foundation/ui/ModalBackdrop.h"

namespace kerv
{

LayoutSlotProvider::LayoutSlotProvider (LayoutStore& layoutStore, juce::Component& editorToServe)
    : servedEditor (editorToServe),
      store (&layoutStore),
      backdrop (std::make_unique<ModalBackdrop>())
{
    servedEditor.addChildComponent (*backdrop);
    servedEditor.addComponentListener (&moveWatcher);
}

LayoutSlotProvider::~LayoutSlotProvider()
{
    servedEditor.removeComponentListener (&moveWatcher);

    for (const auto& [name, slot] : slots)
        if (slot != nullptr)
            slot->removeComponentListener (&moveWatcher);
}

LayoutSlotProvider* LayoutSlotProvider::findProvider (juce::Component* component)
{
    return findInSelfOrParents<LayoutSlotProvider> (component);
}

void LayoutSlotProvider::registerSlot (juce::Component& component, const juce::String& name)
{
    if (auto* replaced = findSlot (name))
        replaced->removeComponentListener (&moveWatcher);

    slots[name] = &component;
    component.addComponentListener (&moveWatcher);
    followSlots();
}

void LayoutSlotProvider::toggleModal (std::unique_ptr<juce::Component> content, const void* owner,
                                      const juce::String& slotName, juce::BorderSize<int> border)
{
    if (store == nullptr || ! hasSlot (slotName))
        return;

    if (content == nullptr || (store->modal.content != nullptr && store->modal.owner == owner))
    {
        backdrop->fadeOut();
        store->discardModalContent();
        return;
    }

    store->discardModalContent();
    store->modal = { std::move (content), owner, slotName, border };
    showModalContent();
}

const void* LayoutSlotProvider::getModalOwner() const
{
    return store != nullptr && store->modal.content != nullptr ? store->modal.owner : nullptr;
}

void LayoutSlotProvider::restoreOverlays()
{
    if (store == nullptr)
        return;

    for (const auto& [slotName, overlay] : store->overlays)
        if (overlay != nullptr)
            placeOverlay (*overlay, slotName);

    if (store->modal.content != nullptr)
        showModalContent();
}

void LayoutSlotProvider::showOverlay (juce::Component& overlay, const juce::String& slotName)
{
    if (store == nullptr)
        return;

    if (const auto previous = std::exchange (store->overlays[slotName], &overlay))
        previous->setVisible (false);

    placeOverlay (overlay, slotName);
    overlay.setVisible (true);
}

void LayoutSlotProvider::placeOverlay (juce::Component& overlay, const juce::String& slotName)
{
    const auto* slot = findSlot (slotName);

    if (slot == nullptr || slot->getParentComponent() == nullptr)
        return;

    slot->getParentComponent()->addChildComponent (overlay);
    overlay.setBounds (slot->getBounds());
    overlay.toFront (false);

    if (backdrop->isVisible())
        backdrop->toFront (false);
}

juce::Component* LayoutSlotProvider::findSlot (const juce::String& name) const
{
    const auto found = slots.find (name);
    return found != slots.end() ? found->second.getComponent() : nullptr;
}

void LayoutSlotProvider::showModalContent()
{
    followSlots();
    backdrop->show (*store->modal.content, store->modal.border);
}

void LayoutSlotProvider::followSlots()
{
    if (store == nullptr)
        return;

    for (const auto& [slotName, overlay] : store->overlays)
        if (overlay != nullptr)
            placeOverlay (*overlay, slotName);

    const auto* slot = findSlot (store->modal.slotName);

    backdrop->cover (servedEditor.isParentOf (slot) ? servedEditor.getLocalArea (slot, slot->getLocalBounds())
                                                    : servedEditor.getLocalBounds());
}

} // namespace kerv
