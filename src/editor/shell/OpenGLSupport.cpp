#include "editor/shell/OpenGLSupport.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include <GL/glx.h>
#include <GL/glxext.h>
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

/** What the server says about the renderer behind its contexts. */
struct RendererReport
{
    juce::String name;
    std::optional<bool> isAccelerated;
};

template <typename Function>
Function findGlxFunction (const char* name)
{
    return reinterpret_cast<Function> (glXGetProcAddressARB (reinterpret_cast<const GLubyte*> (name)));
}

/** Mesa answers without a context. */
std::optional<RendererReport> askMesa (Display& display)
{
    const auto screen = DefaultScreen (&display);
    const auto* extensions = glXQueryExtensionsString (&display, screen);

    if (extensions == nullptr
        || ! juce::StringArray::fromTokens (extensions, false).contains ("GLX_MESA_query_renderer"))
        return {};

    const auto queryInteger = findGlxFunction<PFNGLXQUERYRENDERERINTEGERMESAPROC> ("glXQueryRendererIntegerMESA");
    const auto queryString = findGlxFunction<PFNGLXQUERYRENDERERSTRINGMESAPROC> ("glXQueryRendererStringMESA");
    unsigned int accelerated = 0;

    if (queryInteger == nullptr || queryString == nullptr
        || ! queryInteger (&display, screen, 0, GLX_RENDERER_ACCELERATED_MESA, &accelerated))
        return {};

    return RendererReport { juce::String::fromUTF8 (queryString (&display, screen, 0, GLX_RENDERER_DEVICE_ID_MESA)),
                            accelerated != 0 };
}

/** Other drivers name their renderer only to a current context: this makes one current on a drawable of its own, and
    gives the caller's thread its own context back. */
RendererReport askContext (Display& display)
{
    // clang-format off
    constexpr int probeFormat[] { GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT,
                                  GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                  None };
    constexpr int probeSize[] { GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None };
    // clang-format on

    int numConfigs = 0;
    const auto configs = freedByXlib (glXChooseFBConfig (&display, DefaultScreen (&display), probeFormat, &numConfigs));

    if (configs == nullptr || numConfigs == 0)
        return {};

    auto* context = glXCreateNewContext (&display, *configs, GLX_RGBA_TYPE, nullptr, True);
    const auto drawable = context != nullptr ? glXCreatePbuffer (&display, *configs, probeSize) : None;

    auto* callersDisplay = glXGetCurrentDisplay();
    auto* callersContext = glXGetCurrentContext();
    const auto callersDraw = glXGetCurrentDrawable();
    const auto callersRead = glXGetCurrentReadDrawable();

    RendererReport report;

    if (drawable != None && glXMakeContextCurrent (&display, drawable, drawable, context))
    {
        if (const auto* name = glGetString (GL_RENDERER))
            report.name = juce::String::fromUTF8 (reinterpret_cast<const char*> (name));

        if (callersContext != nullptr)
            glXMakeContextCurrent (callersDisplay, callersDraw, callersRead, callersContext);
        else
            glXMakeContextCurrent (&display, None, None, nullptr);
    }

    if (drawable != None)
        glXDestroyPbuffer (&display, drawable);

    if (context != nullptr)
        glXDestroyContext (&display, context);

    return report;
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

bool isRendererSoftware (Display& display)
{
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    const XErrorTrap trap (display);
    auto report = askMesa (display);

    if (! report.has_value())
        report = askContext (display);

    // A driver that cannot be asked is taken to be real, as it was before anyone asked.
    return ! trap.hasCaughtError() && (report->isAccelerated == false || isSoftwareRenderer (report->name));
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

bool shouldPaintThroughOpenGL()
{
    if (! isOpenGLAvailable())
        return false;

    if (juce::SystemStats::getEnvironmentVariable (softwareOpenGLVariable, {}) == "1")
        return true;

    static const bool isSoftware = isRendererSoftware (*juce::XWindowSystem::getInstance()->getDisplay());
    return ! isSoftware;
}

#else
bool isOpenGLAvailable()
{
    return true;
}

bool shouldPaintThroughOpenGL()
{
    return isOpenGLAvailable();
}
#endif

bool isSoftwareRenderer (const juce::String& rendererName)
{
    // Mesa's rasterisers, and the words with which others say what they are.
    return std::ranges::any_of (
        std::initializer_list<const char*> { "llvmpipe", "softpipe", "swrast", "software", "swiftshader" },
        [&] (const char* word) { return rendererName.containsIgnoreCase (word); });
}

} // namespace kerv
