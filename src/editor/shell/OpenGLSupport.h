#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

/** Whether an OpenGLContext with the default pixel format can be attached. Message thread.

    Attaching one where it cannot be had takes the host down on Linux, so ask first and paint in software otherwise.
*/
[[nodiscard]] bool isOpenGLAvailable();

/** The environment variable that, set to 1, lets an editor paint through OpenGL that is only emulated in software, as
    a test of the rendering thread under a virtual X server must. */
inline constexpr auto softwareOpenGLVariable = "VANTORIL_SOFTWARE_OPENGL";

/** Where an editor paints: through OpenGL only where it is available and real. A software rasteriser (virtual
    machines, remote desktops, no driver) paints several times slower than JUCE's own software renderer. Message thread.
*/
[[nodiscard]] bool shouldPaintThroughOpenGL();

/** Whether a renderer of this name only emulates OpenGL in software. */
[[nodiscard]] bool isSoftwareRenderer (const juce::String& rendererName);

} // namespace kerv
