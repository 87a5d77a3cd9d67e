#pragma once

#include <juce_events/juce_events.h>

#include <deque>

namespace kerv
{

/** Lets a host save and restore on any thread a model that belongs to the message thread.

    Neither call ever depends on the message thread, which the host may be blocking until the call returns: a restore
    is queued for it, and a save reads the model under the StateLock or, while a restore is still queued, answers with
    that.
*/
class StateHandOver final : private juce::AsyncUpdater
{
public:
    using Writer = std::function<std::unique_ptr<juce::XmlElement>()>;
    using Reader = std::function<void (const juce::XmlElement&)>;

    /** The writer is called on any thread under the StateLock, the reader on the message thread. */
    StateHandOver (Writer writeModel, Reader readModel);
    ~StateHandOver() override;

    [[nodiscard]] std::unique_ptr<juce::XmlElement> save();
    void restore (const juce::XmlElement& state);

    /** Message thread: applies what is queued now rather than on a later turn. */
    void flush();

private:
    void handleAsyncUpdate() override { flush(); }
    [[nodiscard]] const juce::XmlElement* peek() const;

    const Writer write;
    const Reader read;

    /** Under the StateLock. A state leaves the queue only once it is applied in full. */
    std::deque<juce::XmlElement> queue;
    juce::WaitableEvent queueEmptied { true };
    bool isFlushing = false;
};

} // namespace kerv
