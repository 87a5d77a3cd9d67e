/*
 * Checks that work deferred on a thread without an open UpdateBatch runs at once, and that
 * otherwise it waits for the outermost scope to end and then runs in the order asked.
 */
#include "foundation/model/UpdateBatch.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>

namespace kerv::test
{
namespace
{

TEST (UpdateBatchTest, UpdatesWaitForTheOutermostScopeOfTheirThreadAndRunInTheOrderAsked)
{
    std::string ran;
    const auto note = [&ran] (char step) { return [&ran, step] { ran += step; }; };

    UpdateBatch::defer (note ('a'));
    EXPECT_EQ (ran, "a");

    {
        const UpdateBatch outer;
        UpdateBatch::defer (note ('b'));

        {
            const UpdateBatch inner;
            UpdateBatch::defer (
                [&]
                {
                    ran += 'c';
                    // Asked for while c runs, e goes behind d, not straight after c.
                    UpdateBatch::defer (note ('e'));
                });
        }

        UpdateBatch::defer (note ('d'));

        // Another thread has no scope open.
        std::thread ([&] { EXPECT_FALSE (UpdateBatch::isOpen()); }).join();
        EXPECT_EQ (ran, "a");
    }

    EXPECT_EQ (ran, "abcde");
    EXPECT_FALSE (UpdateBatch::isOpen());
}

} // namespace
} // namespace kerv::test
