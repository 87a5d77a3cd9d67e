/*
 * Holds what is being dragged in one shared instance, which the source and the target of a drag
 * both reach through getInstance(). A drag is prepared by clearing the instance and filling it
 * with objects, clones of items or file paths; startDrag() then paints the contents into an image
 * and hands over to the outermost container. The receiving side asks for an item by its tag, for
 * the items a handler can take, or for the file paths. The contents stay until the next clear(),
 * so each new drag has to begin with one.
 */
#include "foundation/dragdrop/GrovanTreeItemDragAndDropComponent.h"

#include "foundation/dragdrop/AudioDragAndDropContainer.h"
#include "foundation/dragdrop/DragDescription.h"
#include "foundation/model/Xml.h"
#include "foundation/services/HistorySource.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/SVGIcon.h"

namespace kerv
{
namespace
{

constexpr int iconSize = 64;

} // namespace

bool GrovanTreeItemDragAndDropComponent::dragObject (DraggableObject& object, juce::Component& owner,
                                                     const juce::MouseEvent& event)
{
    // Cleared first, or what the last drag left behind would be dragged along.
    auto& drag = *getClearedInstance();
    drag.setDragHistory (HistorySource::findHistory (&owner));
    drag.addDraggedObject (object);
    drag.setModifiers (event.mods);
    return drag.startDrag (owner);
}

GrovanTreeItemDragAndDropComponent* GrovanTreeItemDragAndDropComponent::getClearedInstance()
{
    auto* drag = getInstance();
    drag->clear();
    return drag;
}

GrovanTreeItemDragAndDropComponent& GrovanTreeItemDragAndDropComponent::fillFromDesktop (const juce::StringArray& paths)
{
    auto& drag = *getClearedInstance();
    // clear() does not touch the modifiers. A right button left over from an earlier drag would
    // allow the files to be moved instead of copied.
    drag.setModifiers ({});

    for (int i = paths.size(); --i >= 0;)
        drag.addFile (paths[i]);

    return drag;
}

void GrovanTreeItemDragAndDropComponent::clear()
{
    // Goes before wrappedItems, because addWrappedItem() enters its clones here and the next line
    // deletes them.
    objects.clear();
    wrappedItems.clear();
    files.clear();
}

void GrovanTreeItemDragAndDropComponent::addWrappedItem (const TaggedItemBase& item)
{
    // The clone belongs to this instance, so the drag does not depend on how long the caller's
    // item lives.
    addDraggedObject (*wrappedItems.emplace_back (item.clone()));

    if (item.fileExists())
        addFile (item.getFile().getFullPathName());
}

bool GrovanTreeItemDragAndDropComponent::startDrag (juce::Component& source)
{
    auto* container = findDragContainer (&source);

    // False when the source is in no container or a drag is already running there.
    if (container == nullptr || container->isDragAndDropActive())
        return false;

    const auto image = createDragImage();

    // JUCE lets the image of a drag that nobody takes fly back to this component.
    setCentrePosition (source.getScreenBounds().getCentre());
    // The source given to JUCE is this instance, not the component the drag began on.
    container->startDrag (dragDescription::internal, *this, image);
    return true;
}

juce::File GrovanTreeItemDragAndDropComponent::getFileForTag (const juce::String& tag) const
{
    const auto* item = findTaggedItem (tag);
    return item != nullptr ? item->getFile() : juce::File();
}

std::unique_ptr<juce::XmlElement> GrovanTreeItemDragAndDropComponent::createXmlForTag (const juce::String& tag) const
{
    return readXmlFile (getFileForTag (tag));
}

bool GrovanTreeItemDragAndDropComponent::isAcceptedBy (const TaggedItemHandler& handler) const
{
    // One item that the handler can take is enough; the others do not stop the drop.
    return std::ranges::any_of (getTaggedItems (handler), [&] (const auto* item) { return handler.canHandle (*item); });
}

std::vector<TaggedItemBase*> GrovanTreeItemDragAndDropComponent::getTaggedItems (const TaggedItemHandler&) const
{
    return getAllDragged<TaggedItemBase>();
}

juce::StringArray GrovanTreeItemDragAndDropComponent::getFiles() const
{
    auto paths = files;

    // Items whose file exists had their path entered by addWrappedItem() and are not listed twice.
    // One whose file is missing is still added here: with a present and b missing, the result is
    // a, b.
    for (auto item = wrappedItems.rbegin(); item != wrappedItems.rend(); ++item)
        paths.addIfNotAlreadyThere ((*item)->getFile().getFullPathName());

    return paths;
}

juce::Image GrovanTreeItemDragAndDropComponent::createDragImage()
{
    // One square for each object and each file: two objects and one file make 3 * 64 = 192 by 64
    // pixels. The minimum of one keeps the snapshot from being empty.
    setSize (iconSize * std::max (1, static_cast<int> (objects.size()) + files.size()), iconSize);
    return createComponentSnapshot (getLocalBounds());
}

void GrovanTreeItemDragAndDropComponent::paint (juce::Graphics& g)
{
    auto area = getLocalBounds().toFloat();
    g.setColour (palette::text);

    // removeFromLeft() cuts a square off the remaining area each time, so the icons stand side by
    // side in the squares that createDragImage() made room for.
    for (const auto* object : getAllDragged<DraggableObject>())
        SVGIcon::getInstance()->drawIcon (g, object->getIconName(), area.removeFromLeft (area.getHeight()));
}

const TaggedItemBase* GrovanTreeItemDragAndDropComponent::findTaggedItem (const juce::String& tag) const
{
    // Of several items with the same tag, the first one answers for all.
    for (const auto* item : getAllDragged<TaggedItemBase>())
        if (item->getTag().equalsIgnoreCase (tag))
            return item;

    return nullptr;
}

} // namespace kerv
