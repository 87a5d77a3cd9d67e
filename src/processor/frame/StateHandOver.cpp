#include "processor/frame/StateHandOver.h"

#include "foundation/model/StateLock.h"

namespace kerv
{
namespace
{

// A queued state is only the second best answer to a save, since it may be partial or out of range.
constexpr int patienceMs = 250;

} // namespace

StateHandOver::StateHandOver (Writer writeModel, Reader readModel)
    : write (std::move (writeModel)),
      read (std::move (readModel))
{
    queueEmptied.signal();
}

StateHandOver::~StateHandOver()
{
    cancelPendingUpdate();
}

std::unique_ptr<juce::XmlElement> StateHandOver::save()
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        flush();
    else
        queueEmptied.wait (patienceMs);

    const StateLock lock;
    return queue.empty() ? write() : std::make_unique<juce::XmlElement> (queue.back());
}

void StateHandOver::restore (const juce::XmlElement& state)
{
    {
        const StateLock lock;
        queue.push_back (state);
        queueEmptied.reset();
    }

    if (juce::MessageManager::existsAndIsCurrentThread())
        flush();
    else
        triggerAsyncUpdate();
}

const juce::XmlElement* StateHandOver::peek() const
{
    const StateLock lock;
    return queue.empty() ? nullptr : &queue.front();
}

void StateHandOver::flush()
{
    // A host may react to what the reader tells it by saving.
    if (isFlushing)
        return;

    const juce::ScopedValueSetter guard (isFlushing, true);

    while (const auto* state = peek())
    {
        read (*state);

        const StateLock lock;
        queue.pop_front();

        if (queue.empty())
            queueEmptied.signal();
    }
}

} // namespace kerv
