#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

/** Something that is shown by an icon of the embedded set. */
class IconSource
{
public:
    virtual ~IconSource() = default;

    [[nodiscard]] virtual juce::String getIconName() const = 0;
};

} // namespace kerv
