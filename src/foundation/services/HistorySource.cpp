#include "foundation/services/HistorySource.h"

#include "foundation/services/ParentLookup.h"

namespace kerv
{

KERVHistory* HistorySource::findHistory (const juce::Component* component)
{
    const auto* source = findInParents<HistorySource> (component);
    return source != nullptr ? source->getHistory() : nullptr;
}

KERVHistory* HistorySource::beginTransaction (const juce::String& name, const juce::Component* component)
{
    return kerv::beginTransaction (findHistory (component), name);
}

bool HistorySource::perform (std::unique_ptr<juce::UndoableAction> action, const juce::Component* component)
{
    if (auto* history = findHistory (component))
        return history->perform (std::move (action));

    action->perform();
    return false;
}

} // namespace kerv
