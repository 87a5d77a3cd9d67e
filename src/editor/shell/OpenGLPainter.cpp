#include "editor/shell/OpenGLPainter.h"

#include "editor/shell/OpenGLSupport.h"

#include <juce_opengl/juce_opengl.h>

namespace kerv
{
namespace
{

constexpr int eventPollMs = 20;

} // namespace

OpenGLPainter::OpenGLPainter (juce::Component& component) : context (std::make_unique<juce::OpenGLContext>())
{
    context->attachTo (component);
    startTimer (eventPollMs);
}

OpenGLPainter::~OpenGLPainter() = default;

void OpenGLPainter::timerCallback()
{
    deliverStrandedEvents();
}

} // namespace kerv
