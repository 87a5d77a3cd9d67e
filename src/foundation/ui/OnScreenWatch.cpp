#include "foundation/ui/OnScreenWatch.h"

#include "foundation/ui/OnScreen.h"

namespace kerv
{
namespace
{

// A window that shows again may stay still for this long; each check is a round trip to the X server.
constexpr int checkMs = 250;

} // namespace

OnScreenWatch::OnScreenWatch (const juce::Component& componentToWatch, std::function<void()> onShown)
    : component (componentToWatch),
      callback (std::move (onShown))
{
    startTimer (checkMs);
}

OnScreenWatch::~OnScreenWatch() = default;

void OnScreenWatch::timerCallback()
{
    if (! isOnScreen (component))
        return;

    stopTimer();
    const auto shown = std::exchange (callback, {});
    shown();
}

} // namespace kerv
