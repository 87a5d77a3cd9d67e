#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
class OpenGLContext;
}

namespace kerv
{

/** Paints a component through OpenGL for as long as it lives. Only where isOpenGLAvailable(). Message thread. */
class OpenGLPainter final
{
public:
    explicit OpenGLPainter (juce::Component& component);
    ~OpenGLPainter();

    OpenGLPainter (const OpenGLPainter&) = delete;
    OpenGLPainter& operator= (const OpenGLPainter&) = delete;

private:
    const std::unique_ptr<juce::OpenGLContext> context;
};

} // namespace kerv
