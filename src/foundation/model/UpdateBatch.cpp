#include "foundation/model/UpdateBatch.h"

namespace kerv
{
namespace
{

// Plain, since a thread-local with a destructor would keep the host from unloading the library.
thread_local UpdateBatch* outermost = nullptr;

} // namespace

UpdateBatch::UpdateBatch()
{
    if (outermost == nullptr)
        outermost = this;
}

UpdateBatch::~UpdateBatch()
{
    if (outermost != this)
        return;

    // An update may itself change items and so ask for more, which join this round rather than run at once.
    for (size_t i = 0; i < deferred.size(); ++i)
        std::exchange (deferred[i], {})();

    outermost = nullptr;
}

bool UpdateBatch::isOpen()
{
    return outermost != nullptr;
}

void UpdateBatch::defer (std::function<void()> update)
{
    if (outermost != nullptr)
        outermost->deferred.push_back (std::move (update));
    else
        update();
}

} // namespace kerv
