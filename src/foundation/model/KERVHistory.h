#pragma once

#include "foundation/model/TrashList.h"

namespace kerv
{

/** The undo history of one plug-in instance, with the trash that removed items wait in. Message thread. */
class KERVHistory final : public juce::UndoManager
{
public:
    /** The lock is the one that guards the model this history changes. The history itself never takes it. */
    explicit KERVHistory (const juce::CriticalSection* modelLock = nullptr);

    /** Forgets every step and deletes what is in the trash. */
    void clear();

    /** Performs the action and keeps it in the open transaction. */
    bool perform (std::unique_ptr<juce::UndoableAction> action);

    [[nodiscard]] TrashList& getTrashList() { return trash; }
    [[nodiscard]] const juce::CriticalSection& getLock() const { return lock; }

private:
    juce::CriticalSection ownLock;
    const juce::CriticalSection& lock;
    TrashList trash;

    JUCE_DECLARE_WEAK_REFERENCEABLE (KERVHistory)
};

/** Begins a named transaction, where there is a history to begin it in. Returns the history. */
KERVHistory* beginTransaction (KERVHistory* history, const juce::String& name);

/** Performs the action through the history, or just once where there is none. */
void performUndoably (KERVHistory* history, std::unique_ptr<juce::UndoableAction> action);

} // namespace kerv
