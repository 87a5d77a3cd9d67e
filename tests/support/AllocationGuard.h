#pragma once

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

} // namespace kerv::test
