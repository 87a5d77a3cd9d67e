#include "foundation/ui/LayoutStore.h"

namespace kerv
{

void LayoutStore::discardModalContent()
{
    std::exchange (modal, {}).content.deleteAndZero();
}

} // namespace kerv
