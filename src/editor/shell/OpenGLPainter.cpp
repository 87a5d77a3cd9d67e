/*
 * Painting through OpenGL lasts as long as the context that is attached here.
 */
#include "editor/shell/OpenGLPainter.h"

#include <juce_opengl/juce_opengl.h>

namespace kerv
{

OpenGLPainter::OpenGLPainter (juce::Component& component) : context (std::make_unique<juce::OpenGLContext>())
{
    context->attachTo (component);
}

// Defaulted here because deleting the context needs its complete type.
OpenGLPainter::~OpenGLPainter() = default;

} // namespace kerv
