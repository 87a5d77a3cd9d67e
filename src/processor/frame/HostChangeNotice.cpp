#include "processor/frame/HostChangeNotice.h"

namespace kerv
{

HostChangeNotice::HostChangeNotice (std::function<void()> tellHost) : tell (std::move (tellHost))
{
}

HostChangeNotice::~HostChangeNotice()
{
    stopTimer();
}

void HostChangeNotice::changed()
{
    startTimer (restMs);
}

void HostChangeNotice::timerCallback()
{
    stopTimer();
    tell();
}

} // namespace kerv
