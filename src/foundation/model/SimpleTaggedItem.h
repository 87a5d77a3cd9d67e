#pragma once

#include "foundation/model/SimpleNamableObject.h"
#include "foundation/model/TaggedItemBase.h"

namespace kerv
{

/** A tagged item that stores its file, tag and name. Message thread. */
class SimpleTaggedItem final : public TaggedItemBase, public virtual SimpleNamableObject
{
public:
    SimpleTaggedItem() = default;
    SimpleTaggedItem (const juce::File& itemFile, const juce::String& itemTag, const juce::String& name);

    /** Takes the file and the tag, but not the name. */
    explicit SimpleTaggedItem (const TaggedItemBase& other);

    [[nodiscard]] juce::String getTag() const override { return tag; }
    [[nodiscard]] juce::File getFile() const override { return file; }
    [[nodiscard]] juce::String getIconName() const override { return "star"; }
    [[nodiscard]] std::unique_ptr<TaggedItemBase> clone() const override;

private:
    juce::File file;
    juce::String tag;
};

} // namespace kerv
