#pragma once

#include <functional>
#include <vector>

namespace kerv
{

/** Gathers the updates that a change of many items would run one by one, so that each can run once, at the end.

    A scope per thread; nested scopes join the outermost, which runs what was deferred in the order it was asked for.
    Whoever defers must see to it that the update still makes sense when it runs, for its target may be gone by then.
*/
class UpdateBatch
{
public:
    UpdateBatch();
    ~UpdateBatch();

    UpdateBatch (const UpdateBatch&) = delete;
    UpdateBatch& operator= (const UpdateBatch&) = delete;

    /** Whether a scope is open on the calling thread. */
    [[nodiscard]] static bool isOpen();

    /** To run as the outermost scope of the calling thread ends; at once when none is open. */
    static void defer (std::function<void()> update);

private:
    std::vector<std::function<void()>> deferred;
};

} // namespace kerv
