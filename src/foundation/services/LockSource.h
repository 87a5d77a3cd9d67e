#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** Hands out the lock that keeps a model write from overlapping the audio thread. */
class LockSource
{
public:
    virtual ~LockSource() = default;

    [[nodiscard]] virtual const juce::CriticalSection& getLock() const = 0;

    /** The lock of the component's nearest LockSource parent; a process-wide one outside any editor. */
    [[nodiscard]] static const juce::CriticalSection& findLock (const juce::Component* component);
};

} // namespace kerv
