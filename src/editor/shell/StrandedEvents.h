#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

/** On X11, a round trip to the server reads whatever events came before the reply off the socket into Xlib's queue, and
    the message loop watches only the socket, so those events wait until more arrive. The rendering thread makes such
    trips, and so do the message thread's own calls (JUCE's painting, a look at whether a window is mapped). Nothing
    more may come for an idle editor, so that a part of its window that another had covered stayed unpainted, and a
    click unanswered until the mouse moved. This delivers such events. Message thread.
*/
void deliverStrandedEvents();

/** Delivers the stranded events every 20 milliseconds for as long as it lives, so that none waits longer than that.
    Message thread. */
class StrandedEventDelivery final : private juce::Timer
{
public:
    StrandedEventDelivery();
    ~StrandedEventDelivery() override;

private:
    void timerCallback() override;
};

} // namespace kerv
