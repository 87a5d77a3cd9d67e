#pragma once

#include <juce_events/juce_events.h>

#include <deque>

namespace kerv
{

/** Lets a host save and restore on any thread a model that belongs to the message thread.

    Neither call ever depends on the message thread, which the host may be blocking until the call returns: a restore
    is queued for it, and a save reads the model under the StateLock and folds into that whatever is still queued.
*/
class StateHandOver final : private juce::AsyncUpdater
{
public:
    using Writer = std::function<std::unique_ptr<juce::XmlElement>()>;
    using Reader = std::function<void (const juce::XmlElement&)>;

    /** Answers the state that reading the restored one would leave behind the saved one. */
    using Folder = std::function<std::unique_ptr<juce::XmlElement> (const juce::XmlElement& saved,
                                                                    const juce::XmlElement& restored)>;

    /** The writer and the folder are called on any thread under the StateLock, the reader on the message thread. */
    StateHandOver (Writer writeModel, Reader readModel, Folder foldRestore);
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
    const Folder fold;

    /** Under the StateLock. A state leaves the queue only once it is applied in full. */
    std::deque<juce::XmlElement> queue;
    juce::WaitableEvent queueEmptied { true };
    bool isFlushing = false;
};

} // namespace kerv
