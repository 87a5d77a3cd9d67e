#pragma once

#include "foundation/ui/OwnedComponent.h"

namespace kerv
{

/** Keeps what is shown in an editor's layout slots, so that the next editor can show it again. Message thread. */
class LayoutStore
{
public:
    /** Deletes the modal content; for an owner whose model goes before this base does. */
    void discardModalContent();

protected:
    LayoutStore() = default;
    ~LayoutStore() { discardModalContent(); }

private:
    friend class LayoutSlotProvider;

    struct Modal
    {
        OwnedComponent content;
        const void* owner = nullptr;
        juce::String slotName;
        juce::BorderSize<int> border;
    };

    Modal modal;
    std::map<juce::String, juce::Component::SafePointer<juce::Component>> overlays;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LayoutStore)
};

} // namespace kerv
