#pragma once

#include <juce_events/juce_events.h>

namespace kerv::test
{

/** Delivers the pending messages, and the ones that they post in turn. */
void deliverMessages();

/** Runs the message loop until the condition holds, for what depends on a timer or another thread. */
[[nodiscard]] bool deliverMessagesUntil (const std::function<bool()>& condition, int timeoutMs = 20000);

/** Counts the change messages of a broadcaster that outlives it. */
class ChangeCounter final : private juce::ChangeListener
{
public:
    explicit ChangeCounter (juce::ChangeBroadcaster& broadcaster);
    ~ChangeCounter() override;

    /** Delivers the pending messages and returns how many arrived since the last call. */
    int take();

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

    juce::ChangeBroadcaster& source;
    int count = 0;
};

} // namespace kerv::test
