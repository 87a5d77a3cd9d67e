#pragma once

#include "foundation/model/Saved.h"

#include <juce_events/juce_events.h>

namespace kerv
{

/** An object with a unique id, random until a stored one is loaded. Message thread. */
class IdObject : public virtual juce::ChangeBroadcaster
{
public:
    [[nodiscard]] juce::Uuid getId() const { return uuid; }
    void setId (const juce::Uuid& newId);
    void createNewId();

private:
    Saved<juce::Uuid> uuid;
};

} // namespace kerv
