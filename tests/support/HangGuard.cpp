/*
 * Runs a second thread that ends the process unless the destructor wakes it within the limit.
 */
#include "support/HangGuard.h"

#include <iostream>

namespace kerv::test
{

HangGuard::HangGuard (std::string stepToName, std::chrono::milliseconds limit)
    : step (std::move (stepToName)),
      watcher ([this, limit] { watch (limit); })
{
}

HangGuard::~HangGuard()
{
    {
        const std::scoped_lock lock (mutex);
        hasLeft = true;
    }

    left.notify_one();
    watcher.join();
}

void HangGuard::watch (std::chrono::milliseconds limit)
{
    std::unique_lock lock (mutex);

    // The flag also covers a scope left before this wait began, whose notification nobody heard.
    if (! left.wait_for (lock, limit, [this] { return hasLeft; }))
    {
        std::cerr << step << " hangs" << std::endl;
        std::_Exit (EXIT_FAILURE);
    }
}

} // namespace kerv::test
