#pragma once

#include "editor/rows/AudioItemCompLight.h"
#include "editor/rows/MuteSoloButton.h"
#include "foundation/dragdrop/GrovanDragAndDropTarget.h"
#include "processor/items/AudioItem.h"

namespace kerv
{

/** The row of an audio item. It adds mute and solo, which a selected item passes on to the whole selection, and it can
    be dragged and dropped on. Message thread.
*/
class AudioItemComp : public AudioItemCompLight, public GrovanDragAndDropTarget
{
public:
    explicit AudioItemComp (AudioItem& itemToShow);

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics&) override {}
    void resized() override;
    void mouseDrag (const juce::MouseEvent& event) override;

    [[nodiscard]] bool acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag) override;
    void handleDrop (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override;

protected:
    /** Unlike the light row, this one removes a locked item too. */
    void deleteClicked() override;

    juce::WeakReference<AudioItem> item;
    MuteButton muteButton;
    SoloButton soloButton;

private:
    [[nodiscard]] bool isItemSelected() const { return item != nullptr && item->isSelected(); }
};

} // namespace kerv
