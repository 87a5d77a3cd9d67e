#pragma once

namespace kerv
{

/** Whether an OpenGLContext with the default pixel format can be attached. Message thread.

    Attaching one where it cannot be had takes the host down on Linux, so ask first and paint in software otherwise.
*/
[[nodiscard]] bool isOpenGLAvailable();

} // namespace kerv
