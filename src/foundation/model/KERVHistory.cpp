#include "foundation/model/KERVHistory.h"

#include "foundation/model/UpdateBatch.h"

#include <unordered_set>

namespace kerv
{
namespace
{

constexpr int maxUnitsToKeep = 30000;
constexpr int minTransactionsToKeep = 30;

// Counted across histories, so that a run can never be mistaken for another one in the history that a control moved to.
std::atomic<KERVHistory::Run> lastRun { 0 };

} // namespace

/** A recorded action, which answers for the object it changes even when that has died since, and holds in the trash
    whatever it puts there. */
class KERVHistory::KeptStep final : public juce::UndoableAction
{
public:
    KeptStep (KERVHistory& owner, std::unique_ptr<juce::UndoableAction> recorded)
        : history (&owner),
          action (std::move (recorded))
    {
    }

    // JUCE keeps steps in a stash that outlives clear() and goes only after the history's own members.
    ~KeptStep() override
    {
        if (history != nullptr)
            for (auto& item : held)
                if (item != nullptr)
                    history->letGo (*item);
    }

    /** Only while it is being recorded may the answer be no, and then it is not kept at all. */
    bool perform() override
    {
        const auto isBeingRecorded = std::exchange (isFirstTime, false);
        const auto wasDone = holdWhatArrives ([this] { return action->perform(); });
        return wasDone || ! isBeingRecorded;
    }

    /** Undoing an arrival puts the item into the trash, where it waits for the redo. */
    bool undo() override
    {
        holdWhatArrives ([this] { return action->undo(); });
        return true;
    }

    int getSizeInUnits() override { return action->getSizeInUnits(); }

private:
    template <typename Run>
    bool holdWhatArrives (Run run)
    {
        // What arrived outside any step is no step's to hold.
        [[maybe_unused]] const auto before = history->trash.takeArrivals();
        const auto result = run();

        std::unordered_set<const ListItem*> isHeld;

        for (auto& item : held)
            isHeld.insert (item.get());

        for (auto& item : history->trash.takeArrivals())
            if (item != nullptr && isHeld.insert (item.get()).second)
            {
                history->hold (*item);
                held.push_back (item);
            }

        return result;
    }

    juce::WeakReference<KERVHistory> history;
    std::unique_ptr<juce::UndoableAction> action;
    std::vector<juce::WeakReference<ListItem>> held;
    bool isFirstTime = true;
};

KERVHistory::KERVHistory (const juce::CriticalSection* modelLock)
    : UndoManager (maxUnitsToKeep, minTransactionsToKeep),
      lock (modelLock != nullptr ? *modelLock : ownLock)
{
}

// The kept steps go while the holds that they let go of are still there.
KERVHistory::~KERVHistory()
{
    clear();
}

void KERVHistory::clear()
{
    openRun = 0;
    UndoManager::clearUndoHistory();
    trash.deleteAllItems();
    holds.clear();
    lastLetGo.clear();
}

bool KERVHistory::perform (std::unique_ptr<juce::UndoableAction> action)
{
    const UpdateBatch batch;
    return freeWhatNoStepHolds (UndoManager::perform (new KeptStep (*this, std::move (action))));
}

void KERVHistory::beginNewTransaction (const juce::String& name)
{
    openRun = 0;
    UndoManager::beginNewTransaction (name);
}

bool KERVHistory::undo()
{
    const UpdateBatch batch;
    openRun = 0;
    return freeWhatNoStepHolds (UndoManager::undo());
}

bool KERVHistory::redo()
{
    const UpdateBatch batch;
    openRun = 0;
    return freeWhatNoStepHolds (UndoManager::redo());
}

bool KERVHistory::undoCurrentTransactionOnly()
{
    const UpdateBatch batch;
    openRun = 0;
    return freeWhatNoStepHolds (UndoManager::undoCurrentTransactionOnly());
}

KERVHistory::Hold* KERVHistory::findHold (const ListItem* item)
{
    // An item that died while held may have left its address to a new one.
    const auto found = holds.find (item);
    return found != holds.end() && found->second.item == item ? &found->second : nullptr;
}

void KERVHistory::hold (ListItem& item)
{
    if (auto* found = findHold (&item))
        ++found->steps;
    else
        holds.insert_or_assign (&item, Hold { &item, 1 });
}

void KERVHistory::letGo (ListItem& item)
{
    if (auto* found = findHold (&item); found != nullptr && --found->steps == 0)
    {
        holds.erase (&item);
        lastLetGo.emplace_back (&item);
    }
}

// Steps go inside JUCE's own calls, which an item's deletion must not reach into, so the items wait until they return.
bool KERVHistory::freeWhatNoStepHolds (bool result)
{
    for (auto& item : std::exchange (lastLetGo, {}))
        if (item != nullptr && item->getOwnerList() == &trash && findHold (item) == nullptr)
            trash.deleteItem (*item);

    return result;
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
