#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace kerv
{

/** Tells the host that the state it would save has changed, and only then. Message thread.

    The user's own edits are told at once, so that a host which asks before it quits asks right after one; at once is
    a moment after the action's own turn of the message loop, so that what else it set off is told with it, however
    long the action took. An edit may bring more within moments: the notches of one turn of the wheel, the steps of a
    drag. Those that follow within the rest time of each other are told once more when they have come to rest, so that
    a host which takes the state when told takes the last of it.

    A value that the host's frame can set and take back, as the editor's size is while a host opens it, is told only
    once it has come to rest and differs from what the host last had. A size that goes and comes back tells nothing.
*/
class HostChangeNotice final : private juce::MultiTimer, private juce::AsyncUpdater
{
public:
    /** How long the edits must have stopped before they count as at rest. */
    static constexpr int defaultRestMs = 400;

    /** Far below what a hand takes from an edit to the keys that quit. */
    static constexpr int atOnceMs = 20;

    /** Both are called on the message thread. isUnlikeTheHosts answers whether the settling values differ from those
        that the host last had. */
    HostChangeNotice (std::function<void()> tellHost, std::function<bool()> isUnlikeTheHosts);
    ~HostChangeNotice() override;

    /** An edit of the user's. */
    void edited();

    /** A settling value has changed. */
    void settling();

    /** A hand needs the default; a test may take less. */
    void setRestMs (int newRestMs) { restMs = newRestMs; }

private:
    enum TimerId
    {
        atOnce,
        atRest
    };

    void timerCallback (int timerId) override;
    void handleAsyncUpdate() override { startTimer (atOnce, atOnceMs); }
    [[nodiscard]] bool isToldAtOnceStill() const { return isUpdatePending() || isTimerRunning (atOnce); }

    const std::function<void()> tell;
    const std::function<bool()> isUnlike;
    int restMs = defaultRestMs;

    /** From the first edit of a run until its edits have come to rest. */
    bool isInEditRun = false, editedSinceTold = false;
};

} // namespace kerv
