// First, since the part of JUCE's headers that brings in Xlib is left out once they have been read.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "support/HostWindow.h"

#include <dlfcn.h>

namespace kerv::test
{

// On JUCE's own connection, so that the editor's window and its parent are known to the same client.
HostWindow::HostWindow (juce::Point<int> position, int size)
{
    auto& symbols = *juce::X11Symbols::getInstance();
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    // No window manager moves it from its place.
    XSetWindowAttributes attributes {};
    attributes.override_redirect = True;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    window = symbols.xCreateWindow (display, DefaultRootWindow (display), position.x, position.y,
                                    static_cast<unsigned int> (size), static_cast<unsigned int> (size), 0,
                                    CopyFromParent, InputOutput, nullptr, CWOverrideRedirect, &attributes);
    symbols.xMapWindow (display, window);
    symbols.xSync (display, False);
}

HostWindow::~HostWindow()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    juce::X11Symbols::getInstance()->xDestroyWindow (display, window);
    juce::X11Symbols::getInstance()->xSync (display, False);
}

namespace
{

/** XTest, loaded as JUCE loads the rest of Xlib. */
void* findInXTest (const char* name)
{
    static auto* const library = dlopen ("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    auto* const function = library != nullptr ? dlsym (library, name) : nullptr;

    if (function == nullptr)
        throw std::runtime_error ("libXtst.so.6 is missing");

    return function;
}

template <typename Function, typename... Arguments>
void sendToServer (const char* name, Arguments... arguments)
{
    // Looked up on every call: a pointer kept per signature would serve every function of that signature.
    auto* const function = reinterpret_cast<Function*> (findInXTest (name));
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    function (display, arguments...);
    juce::X11Symbols::getInstance()->xFlush (display);
}

using FakeButton = int (Display*, unsigned int, Bool, unsigned long);

} // namespace

void clickTheRealPointer()
{
    pressTheRealPointer (true);
    pressTheRealPointer (false);
}

void moveTheRealPointer (juce::Point<int> position)
{
    using FakeMotion = int (Display*, int, int, int, unsigned long);
    sendToServer<FakeMotion> ("XTestFakeMotionEvent", -1, position.x, position.y, 0UL);
}

void pressTheRealPointer (bool isDown)
{
    sendToServer<FakeButton> ("XTestFakeButtonEvent", 1U, isDown ? True : False, 0UL);
}

void turnTheRealWheel (bool isAway)
{
    // X reports the wheel as the press and release of a button of its own for each direction.
    const auto button = isAway ? 4U : 5U;
    sendToServer<FakeButton> ("XTestFakeButtonEvent", button, True, 0UL);
    sendToServer<FakeButton> ("XTestFakeButtonEvent", button, False, 0UL);
}

} // namespace kerv::test
