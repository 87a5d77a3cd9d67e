#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

namespace kerv
{

/** A rectangle that sends a change message whenever it is set, even to the value it has. Message thread. */
class BoundsDriver : public virtual juce::ChangeBroadcaster, public juce::Rectangle<int>
{
public:
    void setBounds (int x, int y, int width, int height) { setRectangle ({ x, y, width, height }); }
    void setRectangle (juce::Rectangle<int> rectangle);
    void copyBoundsFrom (const BoundsDriver& other) { setRectangle (other.getRectangle()); }

    [[nodiscard]] juce::Rectangle<int> getRectangle() const { return *this; }

    /** Fails once the driver is gone. */
    class UndoableBoundChange final : public juce::UndoableAction
    {
    public:
        UndoableBoundChange (BoundsDriver& driverToChange, juce::Rectangle<int> boundsToReturnTo,
                             juce::Rectangle<int> boundsToApply);

        bool perform() override { return apply (after); }
        bool undo() override { return apply (before); }

    private:
        bool apply (juce::Rectangle<int> bounds);

        juce::WeakReference<BoundsDriver> driver;
        juce::Rectangle<int> before, after;
    };

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (BoundsDriver)
};

} // namespace kerv
