/*
 * Keeps a file and a tag as given, and leaves the name to the base class.
 */
#include "foundation/model/SimpleTaggedItem.h"

namespace kerv
{

SimpleTaggedItem::SimpleTaggedItem (const juce::File& itemFile, const juce::String& itemTag, const juce::String& name)
    : file (itemFile),
      tag (itemTag)
{
    setName (name);
}

SimpleTaggedItem::SimpleTaggedItem (const TaggedItemBase& other) : file (other.getFile()), tag (other.getTag())
{
}

std::unique_ptr<TaggedItemBase> SimpleTaggedItem::clone() const
{
    // Passes the name explicitly, since the constructor from a TaggedItemBase would drop it.
    return std::make_unique<SimpleTaggedItem> (file, tag, getName());
}

} // namespace kerv
