#include "foundation/ui/LayoutStore.h"

namespace kerv
{

void LayoutStore::discardModalContent()
{
    // The content goes only once the store no longer names it.
    const auto discarded = std::exchange (modal, {});
}

} // namespace kerv
