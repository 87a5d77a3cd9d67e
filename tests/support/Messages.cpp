#include "support/Messages.h"

namespace juce
{
// One turn of the loop; JUCE exports it for its plug-in wrappers but declares it in no header.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace kerv::test
{

void deliverMessages()
{
    // A running timer or animation never lets the queue run dry.
    constexpr int maxTurns = 1000;

    for (int turn = 0; turn < maxTurns && juce::dispatchNextMessageOnSystemQueue (true); ++turn)
    {
    }
}

bool deliverMessagesUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

ChangeCounter::ChangeCounter (juce::ChangeBroadcaster& broadcaster) : source (broadcaster)
{
    deliverMessages();
    source.addChangeListener (this);
}

ChangeCounter::~ChangeCounter()
{
    source.removeChangeListener (this);
}

int ChangeCounter::take()
{
    deliverMessages();
    return std::exchange (count, 0);
}

} // namespace kerv::test
