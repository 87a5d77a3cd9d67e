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

} // namespace kerv::test
