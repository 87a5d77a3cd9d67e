/*
 * Asks the nearest source parent for its history; a null component or one without such a parent
 * gives null.
 */
#include "foundation/services/HistorySource.h"

#include "foundation/services/ParentLookup.h"

namespace kerv
{

KERVHistory* HistorySource::findHistory (const juce::Component* component)
{
    const auto* source = findInParents<HistorySource> (component);
    return source != nullptr ? source->getHistory() : nullptr;
}

} // namespace kerv
