#pragma once

#include "foundation/dragdrop/GrovanDragAndDropTarget.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** A parameter slider on which modulation sources can be dropped to connect them. Message thread. */
class ToolbarSlider final : public ParameterSlider, public GrovanDragAndDropTarget
{
public:
    explicit ToolbarSlider (Parameter& mainParameter, const juce::String& captionText = {},
                            bool alwaysShowValue = false);

    [[nodiscard]] bool acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag) override;
    void handleDrop (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override;
};

} // namespace kerv
