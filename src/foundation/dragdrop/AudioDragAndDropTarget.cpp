/*
 * Keeps a target registered with at most one container and remembers two things about a drag:
 * whether the target accepts it and whether the mouse is over it. paintDropHighlight() draws from
 * these two flags. Files from the desktop are put into the shared drag instance first, so that
 * handleDrop() finds them there.
 */
#include "foundation/dragdrop/AudioDragAndDropTarget.h"

#include "foundation/ui/LumetLook.h"

namespace kerv
{

// The container holds plain pointers to its targets, so a target must leave before it is gone.
AudioDragAndDropTarget::~AudioDragAndDropTarget()
{
    registerWithContainer (nullptr);
}

void AudioDragAndDropTarget::registerWithContainer (AudioDragAndDropContainer* newContainer)
{
    if (container == newContainer)
        return;

    // Null also when the old container has been deleted, as the reference is weak; there is no
    // list to leave then.
    if (container != nullptr)
        container->dropTargets.removeFirstMatchingValue (this);

    container = newContainer;
    // The mark belonged to a drag of the old container, which will not report its end here any
    // more.
    interested = false;

    if (container != nullptr)
        container->dropTargets.add (this);
}

void AudioDragAndDropTarget::paintDropHighlight (juce::Graphics& g, juce::Rectangle<int> area) const
{
    if (! interested)
        return;

    // Narrow areas get a smaller inset: a side of 100 loses 2 at each end, one of 5 loses 1, one
    // of 4 nothing.
    const auto inset = [] (int size) { return std::min (2, size - 4); };

    LumetLook::fillRoundedBox (g, area.reduced (inset (area.getWidth()), inset (area.getHeight())).toFloat(),
                               palette::highlight.withAlpha (over ? 0.333f : 0.666f));
}

bool AudioDragAndDropTarget::isInterestedInDragSource (const SourceDetails& details)
{
    if (isDescribedAs (details, dragDescription::browserFiles))
        return (acceptsBrowserFiles() || acceptsChainElements())
               && isInterestedInFileDrag (GrovanTreeItemDragAndDropComponent::getInstance()->getFiles());

    return isDescribedAs (details, dragDescription::chainElement) && acceptsChainElements();
}

void AudioDragAndDropTarget::itemDropped (const SourceDetails& details)
{
    over = false;

    if (isDescribedAs (details, dragDescription::object))
        interested = false;
}

void AudioDragAndDropTarget::filesDropped (const juce::StringArray& paths, int x, int y)
{
    handleDrop (x, y, GrovanTreeItemDragAndDropComponent::fillFromDesktop (paths));
}

} // namespace kerv
