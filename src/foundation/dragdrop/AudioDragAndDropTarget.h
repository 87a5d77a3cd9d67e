#pragma once

#include "foundation/dragdrop/AudioDragAndDropContainer.h"
#include "foundation/dragdrop/DragDescription.h"
#include "foundation/dragdrop/GrovanTreeItemDragAndDropComponent.h"

namespace kerv
{

/** A target for our own drags and for files from the desktop; both arrive at handleDrop(). Message thread. */
class AudioDragAndDropTarget : public juce::DragAndDropTarget, public juce::FileDragAndDropTarget
{
public:
    ~AudioDragAndDropTarget() override;

    /** The container tells its targets when a drag begins and ends. Null leaves the present one. */
    void registerWithContainer (AudioDragAndDropContainer* newContainer);

    /** For the owner's paint(): marks a target that accepts the running drag, more lightly under the mouse. */
    void paintDropHighlight (juce::Graphics& g, juce::Rectangle<int> area) const;

    /** The position is in the target's own coordinates. */
    virtual void handleDrop (int x, int y, GrovanTreeItemDragAndDropComponent& drag) = 0;

    [[nodiscard]] virtual bool acceptsChainElements() const { return true; }
    [[nodiscard]] virtual bool acceptsBrowserFiles() const { return true; }

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails&) override { over = true; }
    void itemDragExit (const SourceDetails&) override { over = false; }
    void itemDropped (const SourceDetails& details) override;

    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

protected:
    /** Called on the targets that accept the drag. */
    virtual void dragStarted() {}
    virtual void dragEnded() {}

private:
    friend class AudioDragAndDropContainer;

    juce::WeakReference<AudioDragAndDropContainer> container;
    bool interested = false;
    bool over = false;
};

} // namespace kerv
