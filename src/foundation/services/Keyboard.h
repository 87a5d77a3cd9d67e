#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** The modifier keys, for code that has no mouse event to read them from. Message thread. */
class Keyboard
{
public:
    /** Asks the operating system. */
    [[nodiscard]] static juce::ModifierKeys getModifiersNow();
    [[nodiscard]] static juce::ModifierKeys getModifiersOfLastEvent();

    /** Stands in for the real keys while it lives. */
    class ScopedHold
    {
    public:
        explicit ScopedHold (juce::ModifierKeys keys) : setter (heldKeys, keys) {}

    private:
        juce::ScopedValueSetter<std::optional<juce::ModifierKeys>> setter;
    };

private:
    static inline std::optional<juce::ModifierKeys> heldKeys;
};

} // namespace kerv
