#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace kerv
{

/** Tells the host that the state it would save has changed, once for each change the user makes. Message thread.

    A change may take many edits: the notches of one turn of the wheel, the steps of a drag, the sizes that a resize
    passes through. They come within moments of each other, and the host hears of them once they have come to rest,
    so that a host which takes the state when told takes the last of it.
*/
class HostChangeNotice final : private juce::Timer
{
public:
    /** How long the edits must have stopped before the host is told. */
    static constexpr int restMs = 400;

    explicit HostChangeNotice (std::function<void()> tellHost);
    ~HostChangeNotice() override;

    /** Starts the wait again. */
    void changed();

private:
    void timerCallback() override;

    const std::function<void()> tell;
};

} // namespace kerv
