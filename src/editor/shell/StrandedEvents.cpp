/*
 * Runs JUCE's own event loop callback for the X11 connection from a timer, so that events already
 * in Xlib's queue are handled without new data on the socket; on other platforms each tick does
 * nothing.
 */
#include "editor/shell/StrandedEvents.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace kerv
{
namespace
{

constexpr int deliveryMs = 20;

} // namespace

void deliverStrandedEvents()
{
#if JUCE_LINUX
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
#endif
}

StrandedEventDelivery::StrandedEventDelivery()
{
    startTimer (deliveryMs);
}

StrandedEventDelivery::~StrandedEventDelivery() = default;

void StrandedEventDelivery::timerCallback()
{
    deliverStrandedEvents();
}

} // namespace kerv
