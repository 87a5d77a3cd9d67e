#pragma once

#include "foundation/model/IconSource.h"

namespace kerv
{

/** Something that can be dragged; the drag image shows its icon. */
class DraggableObject : public IconSource
{
    JUCE_DECLARE_WEAK_REFERENCEABLE (DraggableObject)
};

} // namespace kerv
