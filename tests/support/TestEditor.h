#pragma once

#include "foundation/services/HistorySource.h"

namespace kerv::test
{

/** A parent that offers a lock and a history, as the plug-in's editor does. */
class TestEditor : public juce::Component, public LockSource, public HistorySource
{
public:
    [[nodiscard]] const juce::CriticalSection& getLock() const override { return history.getLock(); }
    [[nodiscard]] KERVHistory* getHistory() const override { return &history; }

    mutable KERVHistory history;
};

} // namespace kerv::test
