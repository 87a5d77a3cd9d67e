#include "processor/frame/HostChangeNotice.h"

namespace kerv
{

HostChangeNotice::HostChangeNotice (std::function<void()> tellHost, std::function<bool()> isUnlikeTheHosts)
    : tell (std::move (tellHost)),
      isUnlike (std::move (isUnlikeTheHosts))
{
}

// What waits has been told already, or it is a settling value, which is not worth keeping a host from quitting for.
HostChangeNotice::~HostChangeNotice()
{
    cancelPendingUpdate();
    stopTimer (atOnce);
    stopTimer (atRest);
}

void HostChangeNotice::edited()
{
    if (! isInEditRun)
        triggerAsyncUpdate();
    else if (! isToldAtOnceStill())
        editedSinceTold = true;

    isInEditRun = true;
    startTimer (atRest, restMs);
}

void HostChangeNotice::settling()
{
    startTimer (atRest, restMs);
}

void HostChangeNotice::timerCallback (int timerId)
{
    stopTimer (timerId);

    if (timerId == atOnce)
    {
        tell();
        return;
    }

    // A rest time shorter than the moment of at once leaves nothing to tell at once.
    const auto isUntold = isToldAtOnceStill();
    cancelPendingUpdate();
    stopTimer (atOnce);
    isInEditRun = false;

    if (isUntold || std::exchange (editedSinceTold, false) || isUnlike())
        tell();
}

} // namespace kerv
