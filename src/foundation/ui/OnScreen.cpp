/*
 * Tests a component's visibility in steps, from JUCE's own state through the display area to the
 * native window.
 */
#include "foundation/ui/OnScreen.h"

// Must precede the include, which then also brings in the X11 declarations used below.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{
namespace
{

/** A window is viewable only while it and all its ancestors are mapped. */
bool isWindowViewable (void* handle)
{
#if JUCE_LINUX
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (display == nullptr || handle == nullptr)
        return false;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XWindowAttributes attributes {};
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (display, reinterpret_cast<::Window> (handle),
                                                                  &attributes)
           && attributes.map_state == IsViewable;
#else
    // Elsewhere, having a native handle is enough.
    return handle != nullptr;
#endif
}

} // namespace

bool isOnScreen (const juce::Component& component)
{
    if (! component.isShowing() || component.getPeer() == nullptr)
        return false;

    // Passing false counts whole displays, including areas reserved for taskbars.
    const auto displays = juce::Desktop::getInstance().getDisplays().getTotalBounds (false);
    return displays.intersects (component.getScreenBounds()) && isWindowViewable (component.getWindowHandle());
}

} // namespace kerv
