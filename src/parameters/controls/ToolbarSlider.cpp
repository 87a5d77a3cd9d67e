/*
 * Turns a drop of modulation sources into connections to the main parameter. The test that answers
 * a hovering drag is run again on the drop, and only then is an undo transaction opened and the
 * model lock taken for connecting.
 */
#include "parameters/controls/ToolbarSlider.h"

#include "foundation/services/HistorySource.h"
#include "parameters/modulation/ModulationSource.h"

namespace kerv
{

ToolbarSlider::ToolbarSlider (Parameter& mainParameter, const juce::String& captionText, bool alwaysShowValue)
    : ParameterSlider (mainParameter, captionText, alwaysShowValue),
      GrovanDragAndDropTarget (static_cast<Component&> (*this))
{
}

bool ToolbarSlider::acceptsDraggedItems (GrovanTreeItemDragAndDropComponent& drag)
{
    const auto* main = getMainParameter();
    return main != nullptr && main->canConnectAll (drag.getAllDragged<ModulationSource>(), false);
}

void ToolbarSlider::handleDrop (int, int, GrovanTreeItemDragAndDropComponent& drag)
{
    // Files from the desktop arrive without having been asked about.
    if (! acceptsDraggedItems (drag))
        return;

    auto* history = beginTransaction (HistorySource::findHistory (this), ModulationTarget::addTransaction);

    const juce::ScopedLock lock (LockSource::findLock (this));
    // The test above has already ruled out a main parameter that is gone.
    getMainParameter()->connectAll (drag.getAllDragged<ModulationSource>(), getModulationTargetIndex(), history);
}

} // namespace kerv
