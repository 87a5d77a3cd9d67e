#pragma once

namespace kerv
{

class GrovanTreeItemDragAndDropComponent;

/** Lets a model object answer a drag on behalf of the component that shows it. */
class VirtualDragAndDropTarget
{
public:
    virtual ~VirtualDragAndDropTarget() = default;

    [[nodiscard]] virtual bool isInterestedInDrag (GrovanTreeItemDragAndDropComponent&) { return false; }
    virtual void itemDropped (int /*x*/, int /*y*/, GrovanTreeItemDragAndDropComponent&) {}
};

} // namespace kerv
