#pragma once

#include <functional>

namespace kerv::test
{

/** Fails the test when the current thread allocates or frees memory while this object lives: either may wait for the
    allocator's lock. */
class AllocationGuard
{
public:
    AllocationGuard();
    ~AllocationGuard();

private:
    long countAtStart;
};

/** Calls a function at every allocation and free of the current thread while this object lives, but not at those that
    the function makes itself. */
class AllocationWatch
{
public:
    explicit AllocationWatch (std::function<void()> onAllocation);
    ~AllocationWatch();

private:
    const std::function<void()> callback;
};

/** The blocks asked for, and how many of them waited. */
struct BlocksThatWaited
{
    int numAsked = 0, numWaited = 0;
};

/** Makes the change on this thread and, at each of its allocations and frees, has another thread play a block, which
    it could not while a lock that the block needs is held. Each wait is given up after two seconds, so that a block
    that would wait for ever is counted rather than hanging the test. */
[[nodiscard]] BlocksThatWaited countBlocksThatWait (const std::function<void()>& playBlock,
                                                    const std::function<void()>& change);

} // namespace kerv::test
