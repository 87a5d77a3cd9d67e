#pragma once

#include "foundation/model/TaggedItemBase.h"

namespace kerv
{

/** A model that can take a dragged file. */
class TaggedItemHandler
{
public:
    virtual ~TaggedItemHandler() = default;

    [[nodiscard]] virtual bool canHandle (const TaggedItemBase& item) const = 0;

    /** Most handlers leave the work of a drop to the component that shows them. */
    virtual void handle (const TaggedItemBase&) {}

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (TaggedItemHandler)
};

} // namespace kerv
