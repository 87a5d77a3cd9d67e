#pragma once

#include "foundation/dragdrop/AudioDragAndDropTarget.h"

namespace kerv
{

/** The drop target that a component, its owner, inherits. It follows the owner into whichever editor that is put in,
    repaints it as drags come and go, and gives each drop the owner's history. Message thread.
*/
class GrovanDragAndDropTarget : public AudioDragAndDropTarget, private juce::ComponentListener
{
public:
    explicit GrovanDragAndDropTarget (juce::Component& owner);
    ~GrovanDragAndDropTarget() override;

    /** By default, true when the owner is a TaggedItemHandler that can handle one of the items. */
    [[nodiscard]] virtual bool acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag);
    [[nodiscard]] virtual bool acceptsTreeItems() const { return true; }

    /** May delete the owner. */
    void handleDrop (int, int, GrovanTreeItemDragAndDropComponent&) override {}

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

protected:
    void dragStarted() override { dropOwner.repaint(); }
    void dragEnded() override { dropOwner.repaint(); }

private:
    GrovanTreeItemDragAndDropComponent& prepareDrop();
    void reRegister() { registerWithContainer (findDragContainer (&dropOwner)); }
    void componentParentHierarchyChanged (juce::Component&) override { reRegister(); }

    juce::Component& dropOwner;
};

} // namespace kerv
