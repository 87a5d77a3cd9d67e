/*
 * Counts the allocator calls of each thread, either through the sanitizer's hooks or by standing
 * in for the C allocator. The guard compares the count at both ends of its life, while the watch
 * has a callback run at each call. countBlocksThatWait() builds on the watch: it stops the
 * changing thread at every allocator call until another thread has played a block.
 */
#include "support/AllocationGuard.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

// One per thread, so that the allocations of other threads neither disturb a guard nor need
// synchronising.
thread_local long numAllocatorCalls = 0;
// Points into the living AllocationWatch and is null without one. There is room for one watch per
// thread at a time.
thread_local const std::function<void()>* watcher = nullptr;

void countAllocatorCall()
{
    ++numAllocatorCalls;

    // Taken out during the callback, or an allocation inside it would call it again without end.
    // Such allocations are still counted.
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

// The variable exists only so that the hooks are installed during static initialisation.
static const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { countAllocatorCall(); }, [] (const volatile void*) { countAllocatorCall(); });

#else

#pragma GCC visibility push(default)

// These take the place of the C library's functions throughout the process; the __libc_ names
// still reach the real allocator, where a call to malloc would only come back here.
extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    void* malloc (size_t size) noexcept
    {
        countAllocatorCall();
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        countAllocatorCall();
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        countAllocatorCall();
        return __libc_realloc (block, size);
    }

    void* memalign (size_t alignment, size_t size) noexcept
    {
        countAllocatorCall();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        // Counted in memalign(), so counting here too would make two of one call.
        return memalign (alignment, size);
    }

    void free (void* block) noexcept
    {
        // Freeing null does nothing, so it is no reason to fail a guard.
        if (block != nullptr)
            countAllocatorCall();

        __libc_free (block);
    }
}

#pragma GCC visibility pop

#endif

namespace kerv::test
{

AllocationGuard::AllocationGuard() : countAtStart (numAllocatorCalls)
{
}

AllocationGuard::~AllocationGuard()
{
    const auto count = numAllocatorCalls - countAtStart;
    EXPECT_EQ (count, 0) << "allocations or frees on a thread that must not wait for the allocator";
}

AllocationWatch::AllocationWatch (std::function<void()> onAllocation) : callback (std::move (onAllocation))
{
    ::watcher = &callback;
}

AllocationWatch::~AllocationWatch()
{
    ::watcher = nullptr;
}

BlocksThatWaited countBlocksThatWait (const std::function<void()>& playBlock, const std::function<void()>& change)
{
    std::atomic numAsked = 0, numPlayed = 0;
    const std::jthread player (
        [&] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); std::this_thread::yield())
            {
                // Read before the block is played: if request 4 arrives during the block for
                // request 3, numPlayed becomes 3 and request 4 still gets a block of its own.
                if (const auto asked = numAsked.load(); asked > numPlayed)
                {
                    playBlock();
                    numPlayed = asked;
                }
            }
        });

    auto numWaited = 0;
    {
        // Set up after the player has started and gone before the result is returned, so that only
        // allocator calls of the change count.
        const AllocationWatch watch (
            [&]
            {
                const auto asked = ++numAsked;
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds (2);

                while (numPlayed < asked && std::chrono::steady_clock::now() < giveUp)
                    std::this_thread::yield();

                // Adds one if the wait was given up. Five requests of which one timed out return {
                // 5, 1 }.
                numWaited += numPlayed < asked;
            });

        change();
    }

    return { numAsked, numWaited };
}

} // namespace kerv::test
