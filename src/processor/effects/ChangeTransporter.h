#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

/** Passes on the change messages of everything it listens to, so that one listener can hear them all. */
class ChangeTransporter final : public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { sendChangeMessage(); }
};

} // namespace kerv
