#pragma once

#include <functional>

namespace kerv::test
{

/** Fails the test when the current thread allocates while this object lives. */
class AllocationGuard
{
public:
    AllocationGuard();
    ~AllocationGuard();

private:
    long countAtStart;
};

/** Calls a function at every allocation of the current thread while this object lives, but not at those that the
    function makes itself. */
class AllocationWatch
{
public:
    explicit AllocationWatch (std::function<void()> onAllocation);
    ~AllocationWatch();

private:
    const std::function<void()> callback;
};

} // namespace kerv::test
