#pragma once

#include "foundation/dragdrop/GrovanDragAndDropTarget.h"
#include "foundation/ui/IconButton.h"
#include "processor/presets/PresetListBase.h"

namespace kerv
{

/** The preset bar: steps through, opens, saves and names presets, takes snapshots and accepts dropped preset files.
    Message thread.
*/
class PresetListGUI final : public juce::Component, public GrovanDragAndDropTarget, private juce::ChangeListener
{
public:
    /** The extra listener follows the list for as long as the bar lives. */
    explicit PresetListGUI (PresetListBase& listToShow, PresetListListener* extraListener = nullptr);
    ~PresetListGUI() override;

    void resized() override;
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

    [[nodiscard]] bool acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag) override;
    void handleDrop (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override;

private:
    void refresh();
    void chooseAndOpenFile();
    void openFile (const juce::File& file);
    void showSnapshotMenu (bool isDeleting);
    KERVHistory* beginPresetChange();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }

    juce::WeakReference<PresetListBase> list;
    PresetListListener* listener;

    IconButton left { "left" }, load { "load" }, snapshot { "snapshot" }, save { "save" }, right { "right" };
    juce::TextButton name;
};

} // namespace kerv
