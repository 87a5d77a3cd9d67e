#pragma once

#include "foundation/ui/LayoutStore.h"

namespace kerv
{

/** The part of an editor that names areas, the slots, so that others can cover them without knowing the layout.

    A slot is covered by a titled overlay, or by the one modal component on its backdrop. Message thread.
*/
class LayoutSlotProvider
{
public:
    LayoutSlotProvider (LayoutStore& layoutStore, juce::Component& editorToServe);
    virtual ~LayoutSlotProvider();

    /** The nearest provider, starting with the component itself. */
    [[nodiscard]] static LayoutSlotProvider* findProvider (juce::Component* component);

    void registerSlot (juce::Component& component, const juce::String& name);
    [[nodiscard]] bool hasSlot (const juce::String& name) const { return findSlot (name) != nullptr; }

    /** Shows the content over the slot, inset by the border. No content, or a second call by the same owner, closes. */
    void toggleModal (std::unique_ptr<juce::Component> content, const void* owner, const juce::String& slotName,
                      juce::BorderSize<int> border = {});

    /** Null while nothing is shown. */
    [[nodiscard]] const void* getModalOwner() const;

    /** Shows again what the store keeps. A new editor calls this once its slots are registered and added. */
    void restoreOverlays();

    /** Shows the overlay in place of the one that the slot had. */
    void showOverlay (juce::Component& overlay, const juce::String& slotName);

    /** Lays the overlay over the slot, as visible or hidden as it is. */
    void placeOverlay (juce::Component& overlay, const juce::String& slotName);

    [[nodiscard]] LayoutStore* getStore() const { return store.get(); }
    [[nodiscard]] juce::Component& getEditor() const { return servedEditor; }

private:
    class ModalBackdrop;

    /** A member rather than a base, which leaves the editor free to be a ComponentListener itself. */
    struct MoveWatcher final : juce::ComponentListener
    {
        explicit MoveWatcher (LayoutSlotProvider& providerToTell) : provider (providerToTell) {}
        void componentMovedOrResized (juce::Component&, bool, bool) override { provider.followSlots(); }

        LayoutSlotProvider& provider;
    };

    [[nodiscard]] juce::Component* findSlot (const juce::String& name) const;
    void showModalContent();
    void followSlots();

    juce::Component& servedEditor;
    juce::WeakReference<LayoutStore> store;
    std::map<juce::String, juce::Component::SafePointer<juce::Component>> slots;
    MoveWatcher moveWatcher { *this };
    std::unique_ptr<ModalBackdrop> backdrop;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LayoutSlotProvider)
};

} // namespace kerv
