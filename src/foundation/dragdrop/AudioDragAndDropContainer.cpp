/*
 * Starts drags and tells the registered targets when one begins and ends. startDrag() marks the
 * targets that would accept the drag; a timer then asks JUCE every 30 ms whether it still runs, so
 * the end is noticed however it came about. The targets and their marks are shared with
 * AudioDragAndDropTarget, which enters and removes itself.
 */
#include "foundation/dragdrop/AudioDragAndDropContainer.h"

#include "foundation/dragdrop/AudioDragAndDropTarget.h"

namespace kerv
{
namespace
{

constexpr int dragEndPollMs = 30;

} // namespace

void AudioDragAndDropContainer::startDrag (const juce::String& description, juce::Component& source,
                                           const juce::Image& image)
{
    startTimer (dragEndPollMs);
    // Must come before startDragging(), because it returns at once while a drag is active. The
    // timer cannot fire in between, as its callback needs the message thread too.
    notifyDragStarted ({ description, &source, {} });
    startDragging (description, &source, juce::ScaledImage (image), false);
}

bool AudioDragAndDropContainer::shouldDropFilesWhenDraggedExternally (
    const juce::DragAndDropTarget::SourceDetails& details, juce::StringArray& files, bool& canMoveFiles)
{
    if (isDescribedAs (details, dragDescription::internal))
    {
        auto& drag = *GrovanTreeItemDragAndDropComponent::getInstance();
        // A copy, so the clear() below does not empty it. After that, the singleton no longer
        // offers what has gone to the desktop.
        files = drag.getFiles();
        canMoveFiles = drag.getModifiers().isRightButtonDown();
        drag.clear();
    }

    return true;
}

void AudioDragAndDropContainer::fileDragEnter (const juce::StringArray& paths, int, int)
{
    startDrag (dragDescription::internal, GrovanTreeItemDragAndDropComponent::fillFromDesktop (paths), {});
}

void AudioDragAndDropContainer::notifyDragStarted (const juce::DragAndDropTarget::SourceDetails& details)
{
    if (isDragAndDropActive())
        return;

    setContainerCursor (juce::MouseCursor::DraggingHandCursor);

    // Counting down lets a target unregister itself in its callback without another being skipped.
    // The array gives null for an index past its end, hence the check.
    for (int i = dropTargets.size(); --i >= 0;)
    {
        if (auto* target = dropTargets[i])
        {
            target->interested = target->isInterestedInDragSource (details);

            if (target->interested)
                target->dragStarted();
        }
    }
}

void AudioDragAndDropContainer::notifyDragEnded()
{
    setContainerCursor (juce::MouseCursor::NormalCursor);

    // The mark is cleared before dragEnded(), so that a repaint asked for there shows no
    // highlight, and a target is told only once.
    for (int i = dropTargets.size(); --i >= 0;)
        if (auto* target = dropTargets[i]; target != nullptr && std::exchange (target->interested, false))
            target->dragEnded();
}

void AudioDragAndDropContainer::setContainerCursor (juce::MouseCursor::StandardCursorType cursor)
{
    // This class is no Component itself; the editor that inherits it is.
    if (auto* component = dynamic_cast<juce::Component*> (this))
        component->setMouseCursor (cursor);
}

void AudioDragAndDropContainer::timerCallback()
{
    if (isDragAndDropActive())
        return;

    stopTimer();
    notifyDragEnded();
}

AudioDragAndDropContainer* findDragContainer (juce::Component* component)
{
    AudioDragAndDropContainer* outermost = nullptr;

    // Does not stop at the first hit: with containers nested in each other, the last one found is
    // the outermost.
    for (; component != nullptr; component = component->getParentComponent())
        if (auto* container = dynamic_cast<AudioDragAndDropContainer*> (component))
            outermost = container;

    return outermost;
}

} // namespace kerv
