/*
 * Compares through the virtual getters, so items of different classes can match.
 */
#include "foundation/model/TaggedItemBase.h"

namespace kerv
{

bool TaggedItemBase::isSameAs (const TaggedItemBase& other) const
{
    return getFile() == other.getFile() && getTag() == other.getTag();
}

} // namespace kerv
