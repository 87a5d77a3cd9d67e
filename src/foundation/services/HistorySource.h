#pragma once

#include "foundation/model/KERVHistory.h"

namespace kerv
{

/** A component that supplies the undo history to the components inside it. Message thread. */
class HistorySource
{
public:
    virtual ~HistorySource() = default;

    [[nodiscard]] virtual KERVHistory* getHistory() const = 0;

    /** The answer of the component's nearest HistorySource parent, even when that is null. */
    [[nodiscard]] static KERVHistory* findHistory (const juce::Component* component);

    /** Opens the undo step for a gesture of this component, and returns the history it was opened in. */
    static KERVHistory* beginTransaction (const juce::String& name, const juce::Component* component);

    /** Returns whether the action was recorded; without a history it is performed all the same. */
    static bool perform (std::unique_ptr<juce::UndoableAction> action, const juce::Component* component);
};

} // namespace kerv
