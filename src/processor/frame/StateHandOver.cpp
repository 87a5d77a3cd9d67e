#include "processor/frame/StateHandOver.h"

#include "foundation/model/StateLock.h"

namespace kerv
{
namespace
{

// Folding a queued state in can only foresee so much of what reading it does.
constexpr int patienceMs = 250;

} // namespace

StateHandOver::StateHandOver (Writer writeModel, Reader readModel, Folder foldRestore)
    : write (std::move (writeModel)),
      read (std::move (readModel)),
      fold (std::move (foldRestore))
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
    auto state = write();

    for (const auto& restored : queue)
        state = fold (*state, restored);

    return state;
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
