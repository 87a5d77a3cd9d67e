#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** Waits, with a few checks a second, for a component to come on screen (see isOnScreen()), then calls back once. It is
    for a component that has stopped painting while it cannot be seen and that hears of no event when it can again, as
    with a host's window that the host shows again. Message thread.
*/
class OnScreenWatch final : private juce::Timer
{
public:
    /** The callback may delete the watch. */
    OnScreenWatch (const juce::Component& componentToWatch, std::function<void()> onShown);
    ~OnScreenWatch() override;

private:
    void timerCallback() override;

    const juce::Component& component;
    std::function<void()> callback;
};

} // namespace kerv
