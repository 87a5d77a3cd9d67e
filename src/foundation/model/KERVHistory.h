#pragma once

#include "foundation/model/TrashList.h"

#include <unordered_map>

namespace kerv
{

/** The undo history of one plug-in instance, with the trash that removed items wait in. Message thread.

    A step whose object has died does nothing when it is undone or redone, and every other step stays as it was: JUCE
    would forget the whole history at the first step that reports a failure, so no kept step ever reports one.

    An item that a step moved into the trash waits there as long as JUCE keeps any step that put it there, and is freed
    once the last of them is forgotten: by JUCE's own limit, by its dropping of steps that were undone, or with the
    whole history.

    Each perform, undo and redo is an UpdateBatch, so that a step that moves many items updates what they belong to
    once, at its end.
*/
class KERVHistory final : public juce::UndoManager
{
public:
    /** The lock is the one that guards the model this history changes. The history itself never takes it. */
    explicit KERVHistory (const juce::CriticalSection* modelLock = nullptr);
    ~KERVHistory() override;

    /** Forgets every step and deletes what is in the trash. */
    void clear();

    /** Performs the action and keeps it in the open transaction, unless it reports that it could not be done. */
    bool perform (std::unique_ptr<juce::UndoableAction> action);

    /** Each ends any run. */
    void beginNewTransaction (const juce::String& name = {});
    bool undo();
    bool redo();
    bool undoCurrentTransactionOnly();

    /** Identifies a run of like edits, such as the notches of one movement of the wheel; 0 is none. */
    using Run = juce::uint64;

    /** Keeps the run's transaction open while nothing else has been begun, undone or redone since its last edit, and
        begins a new one of that name otherwise. Returns the run that the next edit continues.
    */
    [[nodiscard]] Run continueRun (Run run, const juce::String& name);

    [[nodiscard]] TrashList& getTrashList() { return trash; }
    [[nodiscard]] const juce::CriticalSection& getLock() const { return lock; }

private:
    class KeptStep;

    /** It would keep the trash: clear() forgets both. */
    using UndoManager::clearUndoHistory;

    /** How many kept steps have put one item into the trash. */
    struct Hold
    {
        juce::WeakReference<ListItem> item;
        int steps;
    };

    [[nodiscard]] Hold* findHold (const ListItem* item);
    void hold (ListItem& item);
    void letGo (ListItem& item);

    /** Runs after each call that may have let JUCE forget steps, outside its own bookkeeping. */
    bool freeWhatNoStepHolds (bool result);

    juce::CriticalSection ownLock;
    const juce::CriticalSection& lock;
    TrashList trash;
    std::unordered_map<const ListItem*, Hold> holds;
    std::vector<juce::WeakReference<ListItem>> lastLetGo;
    Run openRun = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (KERVHistory)
};

/** Begins a named transaction, where there is a history to begin it in. Returns the history. */
KERVHistory* beginTransaction (KERVHistory* history, const juce::String& name);

/** Performs the action through the history, or just once where there is none. */
void performUndoably (KERVHistory* history, std::unique_ptr<juce::UndoableAction> action);

} // namespace kerv
