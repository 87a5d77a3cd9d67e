#include "foundation/model/KERVHistory.h"

namespace kerv
{
namespace
{

constexpr int maxUnitsToKeep = 30000;
constexpr int minTransactionsToKeep = 30;

// Counted across histories, so that a run can never be mistaken for another one in the history that a control moved to.
std::atomic<KERVHistory::Run> lastRun { 0 };

} // namespace

/** A recorded action, which answers for the object it changes even when that has died since. */
class KERVHistory::KeptStep final : public juce::UndoableAction
{
public:
    explicit KeptStep (std::unique_ptr<juce::UndoableAction> recorded) : action (std::move (recorded)) {}

    /** Only while it is being recorded may the answer be no, and then it is not kept at all. */
    bool perform() override
    {
        const auto isBeingRecorded = std::exchange (isFirstTime, false);
        return action->perform() || ! isBeingRecorded;
    }

    bool undo() override
    {
        action->undo();
        return true;
    }

    int getSizeInUnits() override { return action->getSizeInUnits(); }

private:
    std::unique_ptr<juce::UndoableAction> action;
    bool isFirstTime = true;
};

KERVHistory::KERVHistory (const juce::CriticalSection* modelLock)
    : UndoManager (maxUnitsToKeep, minTransactionsToKeep),
      lock (modelLock != nullptr ? *modelLock : ownLock)
{
}

void KERVHistory::clear()
{
    openRun = 0;
    UndoManager::clearUndoHistory();
    trash.deleteAllItems();
}

bool KERVHistory::perform (std::unique_ptr<juce::UndoableAction> action)
{
    return UndoManager::perform (new KeptStep (std::move (action)));
}

void KERVHistory::beginNewTransaction (const juce::String& name)
{
    openRun = 0;
    UndoManager::beginNewTransaction (name);
}

bool KERVHistory::undo()
{
    openRun = 0;
    return emptyTrashIfForgotten (UndoManager::undo());
}

bool KERVHistory::redo()
{
    openRun = 0;
    return emptyTrashIfForgotten (UndoManager::redo());
}

bool KERVHistory::undoCurrentTransactionOnly()
{
    openRun = 0;
    return emptyTrashIfForgotten (UndoManager::undoCurrentTransactionOnly());
}

// A step that was done leaves something to redo or to undo, so nothing at all means that JUCE forgot everything.
// That takes a step that reached the manager around perform(), and then what waits in the trash can never come back.
bool KERVHistory::emptyTrashIfForgotten (bool wasDone)
{
    if (wasDone && ! canUndo() && ! canRedo())
        trash.deleteAllItems();

    return wasDone;
}

KERVHistory::Run KERVHistory::continueRun (Run run, const juce::String& name)
{
    if (run != 0 && run == openRun)
        return run;

    beginNewTransaction (name);
    return openRun = ++lastRun;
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
