/*
 * Gives a plug-in editor a plain X11 window to live in, over a display connection of its own. The
 * window is created unmapped and first appears with setSize(); after that its close requests can
 * be polled and its pixels read from the screen.
 */
#include "host/EditorWindow.h"

#include "host/PluginLibrary.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kerv::host
{
namespace
{

Display* openDisplay()
{
    // Has to come before other Xlib calls to make the library usable from several threads.
    XInitThreads();
    auto* display = XOpenDisplay (nullptr);
    require (display != nullptr, "cannot open the display " + juce::String (XDisplayName (nullptr)).quoted());
    return display;
}

} // namespace

EditorWindow::EditorWindow (const juce::String& title) : display (openDisplay())
{
    // X does not allow a window of zero size, so it starts at 1 by 1.
    window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    // With this protocol the window manager sends a message on closing, instead of cutting the
    // connection.
    closeRequest = XInternAtom (display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols (display, window, &closeRequest, 1);
    XStoreName (display, window, title.toRawUTF8());

    // The plug-in has a connection of its own, on which the window must exist by now.
    XSync (display, False);
}

EditorWindow::~EditorWindow()
{
    // Closing the connection destroys the window as well.
    XCloseDisplay (display);
}

void EditorWindow::setSize (int width, int height)
{
    // The corner of the screen leaves the most room to drag the editor larger.
    XSizeHints hints {};
    hints.flags = PPosition | USPosition | PMinSize | PMaxSize;
    // Equal limits keep the user from resizing the window by its frame.
    hints.min_width = hints.max_width = width;
    hints.min_height = hints.max_height = height;

    XSetWMNormalHints (display, window, &hints);
    XResizeWindow (display, window, static_cast<unsigned> (width), static_cast<unsigned> (height));
    XMapWindow (display, window);
    XSync (display, False);
}

juce::Rectangle<int> EditorWindow::getBounds() const
{
    XWindowAttributes attributes {};
    XGetWindowAttributes (display, window, &attributes);

    int x = 0, y = 0;
    Window child {};
    // A window manager may put the window into a frame, which makes the attributes' position
    // relative to that frame. This gives the position on the screen.
    XTranslateCoordinates (display, window, attributes.root, 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

bool EditorWindow::takeCloseRequest()
{
    XEvent event {};

    // Does not wait. It removes one client message from the queue, and one that is no close
    // request is dropped and gives false.
    return XCheckTypedWindowEvent (display, window, ClientMessage, &event)
           && static_cast<Atom> (event.xclient.data.l[0]) == closeRequest;
}

juce::Image EditorWindow::takeScreenshot() const
{
    // Read from the root, since an OpenGL editor paints into a window of another visual.
    auto* screen = DefaultScreenOfDisplay (display);
    // XGetImage fails for an area beyond the screen, so the picture is clipped: 400 pixels at x =
    // 1800 on a screen 1920 wide leave 120.
    const auto area = getBounds().getIntersection ({ WidthOfScreen (screen), HeightOfScreen (screen) });
    require (! area.isEmpty(), "the window is not on the screen");

    const auto destroy = [] (XImage* image) { XDestroyImage (image); };
    const std::unique_ptr<XImage, decltype (destroy)> pixels (XGetImage (
        display, RootWindowOfScreen (screen), area.getX(), area.getY(), static_cast<unsigned> (area.getWidth()),
        static_cast<unsigned> (area.getHeight()), AllPlanes, ZPixmap));
    require (pixels != nullptr, "cannot read the screen");

    juce::Image picture (juce::Image::RGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
    const juce::Image::BitmapData target (picture, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x)
            target.setPixelColour (x, y, juce::Colour (0xff000000 | (XGetPixel (pixels.get(), x, y) & 0xffffff)));

    return picture;
}

} // namespace kerv::host
