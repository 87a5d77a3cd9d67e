#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace kerv::test
{

/** Ends the process when the scope is not left in time, since nothing else can stop a thread that waits for good.

    Each test runs in a process of its own, so this fails the one test that hangs and lets the others run.
*/
class HangGuard
{
public:
    HangGuard (std::string stepToName, std::chrono::milliseconds limit);
    ~HangGuard();

private:
    void watch (std::chrono::milliseconds limit);

    const std::string step;
    std::mutex mutex;
    std::condition_variable left;
    bool hasLeft = false;
    std::thread watcher;
};

} // namespace kerv::test
