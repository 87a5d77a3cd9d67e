#include "support/AllocationGuard.h"

#include <gtest/gtest.h>

namespace
{

thread_local long numAllocations = 0;
thread_local const std::function<void()>* watcher = nullptr;

void countAllocation()
{
    ++numAllocations;

    if (const auto* watching = std::exchange (watcher, nullptr))
    {
        (*watching)();
        watcher = watching;
    }
}

} // namespace

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

// JUCE's containers and FFTW call the C allocator, so replacing operator new would miss them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || __has_feature(address_sanitizer)

extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

static const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { countAllocation(); }, [] (const volatile void*) {});

#else

#pragma GCC visibility push(default)

extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);

    void* malloc (size_t size) noexcept
    {
        countAllocation();
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        countAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        countAllocation();
        return __libc_realloc (block, size);
    }

    void* memalign (size_t alignment, size_t size) noexcept
    {
        countAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        return memalign (alignment, size);
    }
}

#pragma GCC visibility pop

#endif

namespace kerv::test
{

AllocationGuard::AllocationGuard() : countAtStart (numAllocations)
{
}

AllocationGuard::~AllocationGuard()
{
    const auto count = numAllocations - countAtStart;
    EXPECT_EQ (count, 0) << "allocations on a thread that must not allocate";
}

AllocationWatch::AllocationWatch (std::function<void()> onAllocation) : callback (std::move (onAllocation))
{
    ::watcher = &callback;
}

AllocationWatch::~AllocationWatch()
{
    ::watcher = nullptr;
}

} // namespace kerv::test
