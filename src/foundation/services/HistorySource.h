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

    /** The answer of the component's nearest HistorySource parent, even when that is null.

        Steps are opened and recorded through what it finds, with beginTransaction() and performUndoably().
    */
    [[nodiscard]] static KERVHistory* findHistory (const juce::Component* component);
};

} // namespace kerv
