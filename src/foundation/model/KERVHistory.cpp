#include "foundation/model/KERVHistory.h"

namespace kerv
{
namespace
{

constexpr int maxUnitsToKeep = 30000;
constexpr int minTransactionsToKeep = 30;

} // namespace

KERVHistory::KERVHistory (const juce::CriticalSection* modelLock)
    : UndoManager (maxUnitsToKeep, minTransactionsToKeep),
      lock (modelLock != nullptr ? *modelLock : ownLock)
{
}

void KERVHistory::clear()
{
    clearUndoHistory();
    trash.deleteAllItems();
}

bool KERVHistory::perform (std::unique_ptr<juce::UndoableAction> action)
{
    return UndoManager::perform (action.release());
}

KERVHistory* beginTransaction (KERVHistory* history, const juce::String& name)
{
    if (history != nullptr)
        history->beginNewTransaction (name);

    return history;
}

void performUndoably (KERVHistory* history, std::unique_ptr<juce::UndoableAction> action)
{
    if (history != nullptr)
        history->perform (std::move (action));
    else
        action->perform();
}

} // namespace kerv
