#pragma once

#include "foundation/services/Keyboard.h"

namespace kerv::test
{

inline const juce::ModifierKeys shiftKey { juce::ModifierKeys::shiftModifier };
inline const juce::ModifierKeys ctrlKey { juce::ModifierKeys::ctrlModifier };
inline const juce::ModifierKeys altKey { juce::ModifierKeys::altModifier };
inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };

/** The user's hand. Its events take JUCE's own route, with hit tests, listeners, double clicks, focus and drags.

    While it lives, the component's outermost parent sits in a window that never reaches the screen, so that neither
    the real pointer nor the tests running alongside can interfere. Targets must be visible and have a size.
*/
class Mouse
{
public:
    explicit Mouse (juce::Component& component);
    ~Mouse();

    /** Whole gestures, on the target's centre. They use the left button unless the modifiers name another. */
    void click (const juce::Component& target, juce::ModifierKeys modifiers = {});
    void doubleClick (const juce::Component& target, juce::ModifierKeys modifiers = {});
    void drag (const juce::Component& target, juce::Point<int> distance, juce::ModifierKeys modifiers = {});
    void dragOnto (const juce::Component& source, const juce::Component& target, juce::ModifierKeys modifiers = {});

    /** Upwards for a positive number. */
    void wheel (const juce::Component& target, int notches, juce::ModifierKeys modifiers = {});

    /** The steps that gestures are made of. */
    void moveTo (const juce::Component& target) { moveTo (target, target.getLocalBounds().getCentre()); }
    void moveTo (const juce::Component& target, juce::Point<int> positionInTarget);
    void moveBy (juce::Point<int> distance);
    void press (juce::ModifierKeys modifiers = {});
    void holdKeys (juce::ModifierKeys keys);
    void release();

    /** Keys go to whatever has the focus; the messages they cause are delivered. */
    void type (const juce::String& text);
    void pressKey (const juce::KeyPress& key);

private:
    class Window;

    void setModifiers (juce::ModifierKeys modifiers);
    void sendEvent();

    std::unique_ptr<Window> window;
    std::optional<Keyboard::ScopedHold> keyboard;
    juce::ModifierKeys held;
    juce::Point<int> position;
    juce::int64 time = juce::Time::currentTimeMillis();
};

} // namespace kerv::test
