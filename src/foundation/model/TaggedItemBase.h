#pragma once

#include "foundation/model/DraggableObject.h"
#include "foundation/model/NamedObject.h"

namespace kerv
{

/** A file with a type word, the tag, by which a drop target decides whether it wants it. Message thread. */
class TaggedItemBase : public virtual NamedObject, public virtual DraggableObject
{
public:
    [[nodiscard]] virtual juce::String getTag() const = 0;
    [[nodiscard]] virtual juce::File getFile() const = 0;
    [[nodiscard]] virtual std::unique_ptr<TaggedItemBase> clone() const = 0;

    /** The same file and exactly the same tag; the name does not count. */
    [[nodiscard]] virtual bool isSameAs (const TaggedItemBase& other) const;
    [[nodiscard]] virtual bool isDifferentFrom (const TaggedItemBase& other) const { return ! isSameAs (other); }

    [[nodiscard]] bool fileExists() const { return getFile().existsAsFile(); }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (TaggedItemBase)
};

} // namespace kerv
