#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

/** Keeps JUCE running for as long as it lives, and on Linux the message thread that JUCE's wrappers share.

    The last one to go waits for that thread to end, so it must not go under a MessageManagerLock.
*/
class FrameworkReference
{
public:
    FrameworkReference();
    ~FrameworkReference();

private:
    juce::ScopedJuceInitialiser_GUI initialiser;
    std::shared_ptr<void> messageThread;

    JUCE_DECLARE_NON_COPYABLE (FrameworkReference)
};

} // namespace kerv
