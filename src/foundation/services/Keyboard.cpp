/*
 * Answers from the held keys while a ScopedHold lives, even when it holds no modifiers, and
 * otherwise asks JUCE.
 */
#include "foundation/services/Keyboard.h"

namespace kerv
{

juce::ModifierKeys Keyboard::getModifiersNow()
{
    return heldKeys ? *heldKeys : juce::ComponentPeer::getCurrentModifiersRealtime();
}

juce::ModifierKeys Keyboard::getModifiersOfLastEvent()
{
    return heldKeys.value_or (juce::ModifierKeys::getCurrentModifiers());
}

} // namespace kerv
