/*
 * Turns clicks, drags and drops on the bar into calls on a preset list that it does not own. The
 * list is held weakly and may go first, so handlers that can run later check it or are wrapped in
 * whileAlive(). Steps that replace the current preset first begin a named transaction on the
 * history found from this component. The list's change messages lead to refresh(), which brings
 * the buttons and the name up to date.
 */
#include "editor/shell/PresetListGUI.h"

#include "foundation/services/Files.h"
#include "foundation/services/HistorySource.h"
#include "foundation/services/Translate.h"
#include "foundation/ui/LumetLook.h"
#include "foundation/ui/SVGIcon.h"
#include "processor/presets/UndoablePresetChange.h"

namespace kerv
{

PresetListGUI::PresetListGUI (PresetListBase& listToShow, PresetListListener* extraListener)
    : GrovanDragAndDropTarget (static_cast<Component&> (*this)),
      list (&listToShow),
      listener (extraListener)
{
    const auto add = [this] (juce::Button& button, const char* tooltipKey, auto onClick)
    {
        button.setTooltip (Translate::getInstance()->lookup ("PresetList", tooltipKey));
        button.onClick = whileAlive (*list, onClick);
        addAndMakeVisible (button);
    };

    add (right, "next", [this] (auto& presets) { presets.nextPreset (beginPresetChange()); });
    add (left, "prev", [this] (auto& presets) { presets.previousPreset (beginPresetChange()); });
    add (load, "load", [this] (auto&) { chooseAndOpenFile(); });
    add (save, "save", [this] (auto& presets) { presets.saveAs (this); });
    add (name, "choose", [this] (auto& presets) { presets.showPresetMenu (beginPresetChange(), this); });

    // A click does not say which mouse button made it, so this one is handled in mouseUp().
    add (snapshot, "snapshot", [] (auto&) {});

    name.setWantsKeyboardFocus (false);
    // Mouse events on these two buttons also reach the bar, which lets a drag that starts on the
    // name or the snapshot button get to mouseDrag().
    name.addMouseListener (this, true);
    snapshot.addMouseListener (this, true);

    if (listener != nullptr)
        list->addListener (*listener);

    list->addChangeListener (this);
    refresh();
}

PresetListGUI::~PresetListGUI()
{
    // A list that was deleted first took its listener registrations with it, so nothing is left to
    // undo.
    if (list == nullptr)
        return;

    list->removeChangeListener (this);

    if (listener != nullptr)
        list->removeListener (*listener);
}

void PresetListGUI::refresh()
{
    right.setActive (list->hasNextPreset());
    left.setActive (list->hasPreviousPreset());
    name.setButtonText (list->getCurrentPresetName());
    // A half-transparent name marks a preset that was changed since it was loaded or saved.
    name.setAlpha (list->isCurrentPresetUnchanged() ? 1.0f : 0.5f);
}

void PresetListGUI::resized()
{
    auto area = getLocalBounds();

    for (auto* button : { &left, &load })
        button->setBounds (area.removeFromLeft (getHeight()));

    // Buttons are squares as wide as the bar is high, placed from the outer edge inwards. In a bar
    // of 300 by 20, right starts at 280, save at 260 and snapshot at 240, which leaves the name
    // 200 pixels from 40 on.
    for (auto* button : { &right, &save, &snapshot })
        button->setBounds (area.removeFromRight (getHeight()));

    name.setBounds (area);
}

void PresetListGUI::paint (juce::Graphics& g)
{
    LumetLook::fillBackgroundBox (g, getLocalBounds().toFloat());
}

void PresetListGUI::paintOverChildren (juce::Graphics& g)
{
    paintDropHighlight (g, getLocalBounds());
}

KERVHistory* PresetListGUI::beginPresetChange()
{
    return beginTransaction (HistorySource::findHistory (this), "change preset");
}

void PresetListGUI::chooseAndOpenFile()
{
    Dialogs::chooseFile (list->getOpenRequest(), this, [this] (const juce::File& file) { openFile (file); });
}

void PresetListGUI::openFile (const juce::File& file)
{
    // The list may have gone while the file was being chosen.
    if (list == nullptr)
        return;

    auto* history = beginPresetChange();
    // A list that is not undoable gets a null history, so its change is not recorded there.
    performUndoably (list->isUndoable() ? history : nullptr,
                     std::make_unique<PresetListBase::UndoablePresetChange> (*list, file));
}

void PresetListGUI::mouseUp (const juce::MouseEvent& event)
{
    // The bar also hears its own mouse events and those of the name button, so the original
    // component must be checked.
    if (event.originalComponent != &snapshot || list == nullptr)
        return;

    if (event.mods.isRightButtonDown())
        showSnapshotMenu (event.mods.isAltDown());
    else
        list->takeSnapshot();
}

void PresetListGUI::showSnapshotMenu (bool isDeleting)
{
    juce::PopupMenu menu;

    // Ids are one above the index, since a PopupMenu uses 0 for no choice. Three snapshots are
    // listed with ids 3, 2 and 1, and apply() turns id 3 back into index 2.
    for (auto i = list->getSnapshots().size(); --i >= 0;)
    {
        const auto& taken = *list->getSnapshots()[i];
        menu.addItem (makeMenuItem (i + 1, taken.getStringAttribute (PresetListBase::timeKey),
                                    isDeleting ? "delete" : "snapshot", list->matchesCurrentPreset (taken)));
    }

    const auto apply = [this, isDeleting] (PresetListBase& presets, int id)
    {
        if (isDeleting)
            presets.removeSnapshot (id - 1);
        else
            presets.loadSnapshot (id - 1, beginTransaction (HistorySource::findHistory (this), "load snapshot"));
    };

    Dialogs::showMenu (menu, this, whileAlive (*list, apply));
}

void PresetListGUI::mouseDrag (const juce::MouseEvent& event)
{
    // A drag event can arrive before the mouse has moved, and that must not start a drag.
    if (list != nullptr && event.getDistanceFromDragStart() != 0)
        GrovanTreeItemDragAndDropComponent::dragObject (*list, *this, event);
}

bool PresetListGUI::acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag)
{
    return list != nullptr && drag.hasTaggedItem (list->getType());
}

void PresetListGUI::handleDrop (int, int, GrovanTreeItemDragAndDropComponent& drag)
{
    if (list == nullptr)
        return;

    // Files from the desktop come without a tag, and may be anything.
    auto paths = drag.getFiles();
    // The file that carries this list's tag goes in front and is tried first. The loop ends at the
    // first path that the list accepts, so a drop of several files loads at most one preset.
    paths.insert (0, drag.getFileForTag (list->getType()).getFullPathName());

    for (const auto& path : paths)
        if (list->applyPresetFile (fileFromStoredPath (path),
                                   beginTransaction (HistorySource::findHistory (this), "load preset")))
            break;
}

} // namespace kerv
