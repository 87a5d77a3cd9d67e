#include "editor/shell/OpenGLSupport.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include <GL/glx.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace kerv
{

#if JUCE_LINUX
namespace
{

/** Notes the errors of one connection, for which Xlib would end the process. The host's own still reach the host. */
class XErrorTrap
{
public:
    explicit XErrorTrap (Display& displayToWatch)
    {
        display = &displayToWatch;
        sawError = false;
        hostHandler = juce::X11Symbols::getInstance()->xSetErrorHandler (handleError);
    }

    ~XErrorTrap()
    {
        waitForServer();
        juce::X11Symbols::getInstance()->xSetErrorHandler (hostHandler);
    }

    [[nodiscard]] bool hasCaughtError() const
    {
        waitForServer();
        return sawError;
    }

private:
    static void waitForServer() { juce::X11Symbols::getInstance()->xSync (display, False); }

    static int handleError (Display* source, XErrorEvent* error)
    {
        if (source != display)
            return hostHandler != nullptr ? hostHandler (source, error) : 0;

        sawError = true;
        return 0;
    }

    // Xlib's handler is one for the process and carries no context.
    static inline Display* display = nullptr;
    static inline XErrorHandler hostHandler = nullptr;
    static inline bool sawError = false;
};

template <typename Data>
auto freedByXlib (Data* data)
{
    const auto release = [] (Data* owned) { juce::X11Symbols::getInstance()->xFree (owned); };
    return std::unique_ptr<Data, decltype (release)> (data, release);
}

/** Goes through the steps that JUCE takes unchecked when a context is attached. */
bool canCreateContext (Display& display)
{
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const XErrorTrap trap (display);

    if (! glXQueryExtension (&display, nullptr, nullptr))
        return false;

    // clang-format off
    constexpr int defaultPixelFormat[] { GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                         GLX_DOUBLEBUFFER, True,
                                         GLX_RED_SIZE, 8,
                                         GLX_GREEN_SIZE, 8,
                                         GLX_BLUE_SIZE, 8,
                                         GLX_ALPHA_SIZE, 8,
                                         GLX_DEPTH_SIZE, 16,
                                         None };
    // clang-format on

    int numConfigs = 0;
    const auto configs =
        freedByXlib (glXChooseFBConfig (&display, DefaultScreen (&display), defaultPixelFormat, &numConfigs));

    if (configs == nullptr || numConfigs == 0 || freedByXlib (glXGetVisualFromFBConfig (&display, *configs)) == nullptr)
        return false;

    auto* context = glXCreateNewContext (&display, *configs, GLX_RGBA_TYPE, nullptr, True);

    if (context == nullptr)
        return false;

    // An indirect context, as over a forwarded connection, has no shaders for JUCE to paint with.
    const bool isDirect = glXIsDirect (&display, context);
    glXDestroyContext (&display, context);
    return isDirect && ! trap.hasCaughtError();
}

} // namespace

bool isOpenGLAvailable()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (display == nullptr)
        return false;

    static const bool isAvailable = canCreateContext (*display);
    return isAvailable;
}

void deliverStrandedEvents()
{
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
}
#else
bool isOpenGLAvailable()
{
    return true;
}

void deliverStrandedEvents()
{
}
#endif

} // namespace kerv
