#pragma once

#include "parameters/model/Parameter.h"

namespace kerv
{

/** The pixels of one drag over a slider, by the modifier keys that each stretch of it was covered with.

    Each stretch keeps the step size it was covered with, or the value would leap when a key goes down or up. Plain
    arithmetic, with no window: the slider feeds it and applies the travel.
*/
class DragStretches
{
public:
    /** Takes the drag's whole distance from the press, upwards positive, and answers whether it moved since. */
    bool moveTo (int distanceFromPress, juce::ModifierKeys keys);

    [[nodiscard]] bool isEmpty() const { return pixelsByKeys.empty(); }

    /** The normalised distance that the drag moves the parameter, counted from where its gesture began. */
    [[nodiscard]] double getTravel (const Parameter& parameter) const;

private:
    std::map<int, int> pixelsByKeys;
    int lastDistance = 0;
};

} // namespace kerv
