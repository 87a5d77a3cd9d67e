/*
 * Ties a drop target to the component that owns it. Whenever the owner's chain of parents changes,
 * the outermost drag container is looked up again, and without one the target is registered
 * nowhere. Drags are accepted by their description, internal ones also by their items. A drop
 * first stores the owner's history in the shared drag and then reaches handleDrop().
 */
#include "foundation/dragdrop/GrovanDragAndDropTarget.h"

#include "foundation/services/HistorySource.h"

namespace kerv
{

GrovanDragAndDropTarget::GrovanDragAndDropTarget (juce::Component& owner) : dropOwner (owner)
{
    dropOwner.addComponentListener (this);
}

GrovanDragAndDropTarget::~GrovanDragAndDropTarget()
{
    // The owner must still be a Component here. Bases are destroyed in reverse order, so a class
    // that inherits both names its Component first.
    dropOwner.removeComponentListener (this);
}

bool GrovanDragAndDropTarget::acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag)
{
    // Casts sideways to another base of the same object, so it succeeds when the full class also
    // inherits TaggedItemHandler.
    const auto* handler = dynamic_cast<const TaggedItemHandler*> (this);
    return handler != nullptr && drag.isAcceptedBy (*handler);
}

bool GrovanDragAndDropTarget::isInterestedInDragSource (const SourceDetails& details)
{
    if (isDescribedAs (details, dragDescription::internal))
        return acceptsDraggedItems (*GrovanTreeItemDragAndDropComponent::getInstance());

    return (isDescribedAs (details, dragDescription::treeItem) && acceptsTreeItems())
           || (isDescribedAs (details, dragDescription::chainElement) && acceptsChainElements());
}

void GrovanDragAndDropTarget::itemDragEnter (const SourceDetails& details)
{
    AudioDragAndDropTarget::itemDragEnter (details);
    // After the base call, which has changed the flag that the highlight is painted from.
    dropOwner.repaint();
}

void GrovanDragAndDropTarget::itemDragExit (const SourceDetails& details)
{
    AudioDragAndDropTarget::itemDragExit (details);
    dropOwner.repaint();
}

void GrovanDragAndDropTarget::itemDropped (const SourceDetails& details)
{
    auto& drag = prepareDrop();
    AudioDragAndDropTarget::itemDropped (details);

    // Comes last: handleDrop() may delete the owner and this target with it, so no member may be
    // touched afterwards.
    if (isDescribedAs (details, dragDescription::internal) || isDescribedAs (details, dragDescription::treeItem))
        handleDrop (details.localPosition.x, details.localPosition.y, drag);
}

void GrovanDragAndDropTarget::filesDropped (const juce::StringArray& paths, int x, int y)
{
    // Must come first, because the base call already runs handleDrop(). The history survives the
    // refill there, as clear() leaves it alone.
    prepareDrop();
    AudioDragAndDropTarget::filesDropped (paths, x, y);
}

GrovanTreeItemDragAndDropComponent& GrovanDragAndDropTarget::prepareDrop()
{
    auto& drag = *GrovanTreeItemDragAndDropComponent::getInstance();
    drag.setDragHistory (HistorySource::findHistory (&dropOwner));
    return drag;
}

} // namespace kerv
