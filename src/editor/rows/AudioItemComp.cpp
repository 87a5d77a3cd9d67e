/*
 * Extends the plain row with mute and solo buttons and with drag and drop. Selection, the name and
 * the base painting come from the light row, while drops are left to the item itself. The item is
 * held weakly, so each handler checks it before use.
 */
#include "editor/rows/AudioItemComp.h"

#include "foundation/services/HistorySource.h"
#include "foundation/ui/Units.h"
#include "processor/items/AudioItemList.h"

namespace kerv
{

AudioItemComp::AudioItemComp (AudioItem& itemToShow)
    : AudioItemCompLight (itemToShow),
      GrovanDragAndDropTarget (static_cast<Component&> (*this)),
      item (&itemToShow),
      muteButton (itemToShow),
      soloButton (itemToShow)
{
    muteButton.onClick = [this]
    {
        // Hands on the item's own state instead of toggling, so a mixed selection gets a single
        // value. The check also covers an item that is gone.
        if (isItemSelected())
            item->getList()->setSelectedMuted (item->isMuted());
    };

    soloButton.onClick = [this]
    {
        if (isItemSelected())
            item->getList()->setSelectedSoloed (item->isSoloed());
    };

    addAndMakeVisible (muteButton);
    addAndMakeVisible (soloButton);
}

void AudioItemComp::paint (juce::Graphics& g)
{
    if (item == nullptr)
        return;

    // The background comes first, or it would cover the drop highlight.
    AudioItemCompLight::paint (g);
    paintDropHighlight (g, getLocalBounds());
}

void AudioItemComp::resized()
{
    // Uses only the top strip, whatever the height. The label gets what the three buttons leave: 7
    // units of a row 10 units wide.
    auto area = getLocalBounds().withHeight (units::row);

    muteButton.setBounds (area.removeFromLeft (units::row));
    soloButton.setBounds (area.removeFromLeft (units::row));
    deleteButton.setBounds (area.removeFromRight (units::row));
    label.setBounds (area);
}

void AudioItemComp::mouseDrag (const juce::MouseEvent& event)
{
    // Drags that start on the label arrive here as well, since the base class listens to it. A
    // press that has not moved far enough to count as a drag starts nothing.
    if (item != nullptr && event.mouseWasDraggedSinceMouseDown() && ! isOnSlider (event))
        GrovanTreeItemDragAndDropComponent::dragObject (*item, *this, event);
}

bool AudioItemComp::acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag)
{
    return item != nullptr && item->isInterestedInDrag (drag);
}

void AudioItemComp::handleDrop (int x, int y, GrovanTreeItemDragAndDropComponent& drag)
{
    if (item != nullptr)
        item->itemDropped (x, y, drag);
}

void AudioItemComp::deleteClicked()
{
    if (item != nullptr)
        item->remove (true, beginTransaction (HistorySource::findHistory (this), "remove"));
}

} // namespace kerv
