#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

/** An object with a name. */
class NamedObject : public virtual juce::ChangeBroadcaster
{
public:
    [[nodiscard]] virtual juce::String getName() const = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (NamedObject)
};

} // namespace kerv
