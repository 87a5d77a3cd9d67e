#pragma once

#include "foundation/model/NamedObject.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

class LayoutSlotProvider;

/** A model object that can show a panel of its own over one of the editor's layout slots. Message thread. */
class LayoutSlotSource : public virtual NamedObject
{
public:
    LayoutSlotSource();
    ~LayoutSlotSource() override;

    /** May be null: then there is nothing to show. */
    [[nodiscard]] virtual std::unique_ptr<juce::Component> createLayoutComponent() = 0;

    /** The panel is shown in the first of them. */
    [[nodiscard]] virtual juce::StringArray getLayoutSlotNames() const = 0;

    /** Shows or hides the panel in the editor that the component is in. */
    void toggleInSlot (juce::Component& from);

    /** Shows the panel in the editor that it was last toggled in. */
    void showInSlot();
    void hideFromSlot();

private:
    juce::WeakReference<LayoutSlotProvider> slotProvider;
    std::unique_ptr<juce::Component> slotOverlay;
};

} // namespace kerv
