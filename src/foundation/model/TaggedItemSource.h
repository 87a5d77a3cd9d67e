#pragma once

#include "foundation/model/TaggedItemBase.h"

namespace kerv
{

/** A model that can be dragged as a file. */
class TaggedItemSource
{
public:
    virtual ~TaggedItemSource() = default;

    /** Null when there is nothing to offer. */
    [[nodiscard]] virtual std::unique_ptr<TaggedItemBase> createTaggedItem() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (TaggedItemSource)
};

} // namespace kerv
