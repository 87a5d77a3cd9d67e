/*
 * Turns gestures into calls on a window's peer, so that JUCE itself finds the component under the
 * pointer. Gestures are built from moveTo(), press() and release(), which change the position or
 * the held modifiers and then send an event. The window lies at the origin and its peer maps
 * coordinates unchanged, so one position serves as both local and global. Position, held modifiers
 * and time carry over between calls: a gesture starts where the last one ended, and its timestamps
 * continue from there.
 */
#include "support/Mouse.h"

#include "support/Messages.h"

namespace kerv::test
{
namespace
{

constexpr int windowSize = 10000;
// Longer than JUCE's double-click timeout, so that two separate clicks are not taken for one
// double click.
constexpr int pauseBetweenGesturesMs = 2000;
constexpr auto pointerType = juce::MouseInputSource::InputSourceType::mouse;

class OffscreenPeer final : public juce::ComponentPeer
{
public:
    explicit OffscreenPeer (juce::Component& window) : ComponentPeer (window, 0) { cursorWindow.addToDesktop (0); }

    void* getNativeHandle() const override { return cursorWindow.getWindowHandle(); }
    juce::Rectangle<int> getBounds() const override { return component.getBounds(); }
    bool contains (juce::Point<int> point, bool) const override { return getBounds().contains (point); }

    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;
    juce::Point<float> localToGlobal (juce::Point<float> point) override { return point; }
    juce::Point<float> globalToLocal (juce::Point<float> point) override { return point; }

    // JUCE gives a component the keyboard focus only while its peer says it is focused, so typing
    // depends on this.
    bool isFocused() const override { return true; }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>&, bool) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void setAlpha (float) override {}
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    void grabFocus() override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    /** JUCE sets the mouse cursor on the native window, so there has to be one; it is never shown. */
    juce::Component cursorWindow;
};

} // namespace

// addToDesktop() asks createNewPeer() for the peer, which is how the offscreen one takes the place
// of a native window.
class Mouse::Window final : public juce::Component
{
    juce::ComponentPeer* createNewPeer (int, void*) override { return new OffscreenPeer (*this); }
};

Mouse::Mouse (juce::Component& component) : window (std::make_unique<Window>())
{
    // OpenGL cannot draw into a window that is never shown. Without direct rendering, an editor does not try to.
    setenv ("LIBGL_ALWAYS_INDIRECT", "1", 1);

    window->addAndMakeVisible (component.getTopLevelComponent());
    window->setSize (windowSize, windowSize);
    window->setVisible (true);
    window->addToDesktop (0);
}

// Ends an unfinished gesture while the peer still exists, and clears JUCE's global modifiers for
// whatever runs next.
Mouse::~Mouse()
{
    release();
}

void Mouse::click (const juce::Component& target, juce::ModifierKeys modifiers)
{
    moveTo (target);
    press (modifiers);
    release();
}

void Mouse::doubleClick (const juce::Component& target, juce::ModifierKeys modifiers)
{
    click (target, modifiers);
    // Takes back the pause that press() adds. If the first press is sent at 2002, its release is
    // at 2003 and the second press at 2004, well within the timeout.
    time -= pauseBetweenGesturesMs;
    press (modifiers);
    release();
}

void Mouse::drag (const juce::Component& target, juce::Point<int> distance, juce::ModifierKeys modifiers)
{
    moveTo (target);
    press (modifiers);
    // Two moves show the target a drag under way as well as its end. The second takes the
    // remainder, so an odd distance is not cut short: 5 becomes 2 and then 3.
    moveBy (distance / 2);
    moveBy (distance - distance / 2);
    release();
}

void Mouse::dragOnto (const juce::Component& source, const juce::Component& target, juce::ModifierKeys modifiers)
{
    drag (source, target.getScreenBounds().getCentre() - source.getScreenBounds().getCentre(), modifiers);
}

// Sends one event per notch, so -3 gives three events of -0.2 and 0 gives none. The wheel call
// takes no modifiers, hence the keys are held around it.
void Mouse::wheel (const juce::Component& target, int notches, juce::ModifierKeys modifiers)
{
    const juce::MouseWheelDetails notch { 0.0f, notches < 0 ? -0.2f : 0.2f, false, false, false };

    moveTo (target);
    holdKeys (modifiers);

    for (int i = 0; i < std::abs (notches); ++i)
        window->getPeer()->handleMouseWheel (pointerType, position.toFloat(), ++time, notch);

    holdKeys ({});
}

void Mouse::moveTo (const juce::Component& target, juce::Point<int> positionInTarget)
{
    moveBy (window->getLocalPoint (&target, positionInTarget) - position);
}

void Mouse::moveBy (juce::Point<int> distance)
{
    position += distance;
    sendEvent();
}

// Shift alone becomes shift with the left button, while a right button stays as it is. The
// modifiers replace keys held before, so pass them again here if the press needs them.
void Mouse::press (juce::ModifierKeys modifiers)
{
    time += pauseBetweenGesturesMs;
    setModifiers (modifiers.isAnyMouseButtonDown() ? modifiers
                                                   : modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
    sendEvent();
}

// Changes the keys but keeps the buttons that are down, which allows a key to change in mid-drag.
// No event is sent; the next one carries the keys.
void Mouse::holdKeys (juce::ModifierKeys keys)
{
    setModifiers (held.withOnlyMouseButtons().withFlags (keys.getRawFlags()));
}

void Mouse::release()
{
    // The button goes up while the keys are still held, so the mouse-up event sees them. With no
    // button down there is no event, and only the keys are cleared.
    if (held.isAnyMouseButtonDown())
    {
        setModifiers (held.withoutMouseButtons());
        sendEvent();
    }

    setModifiers ({});
}

void Mouse::type (const juce::String& text)
{
    for (const auto character : text)
        pressKey ({ static_cast<int> (character), {}, character });
}

void Mouse::pressKey (const juce::KeyPress& key)
{
    window->getPeer()->handleKeyPress (key);
    deliverMessages();
}

void Mouse::setModifiers (juce::ModifierKeys modifiers)
{
    juce::ModifierKeys::currentModifiers = held = modifiers;
    keyboard.reset();

    if (held != juce::ModifierKeys())
        keyboard.emplace (held);
}

void Mouse::sendEvent()
{
    // Set again for each event, in case something has changed the global modifiers since
    // setModifiers().
    juce::ModifierKeys::currentModifiers = held;
    window->getPeer()->handleMouseEvent (pointerType, position.toFloat(), held, juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, ++time);
}

} // namespace kerv::test
