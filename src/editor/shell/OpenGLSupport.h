#pragma once

namespace kerv
{

/** Whether an OpenGLContext with the default pixel format can be attached. Message thread.

    Attaching one where it cannot be had takes the host down on Linux, so ask first and paint in software otherwise.
*/
[[nodiscard]] bool isOpenGLAvailable();

/** On X11 the rendering thread shares JUCE's connection. While it waits for a reply it also takes events off the
   socket, which is all that the message loop watches, so a click can wait in Xlib's queue until the mouse moves again.
   This delivers such events. Message thread.
*/
void deliverStrandedEvents();

} // namespace kerv
