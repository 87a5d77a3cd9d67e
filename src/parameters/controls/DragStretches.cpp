/*
 * Books each move of a drag under the modifier keys held at the time, and later weighs those
 * pixels with the step size of their keys.
 */
#include "parameters/controls/DragStretches.h"

namespace kerv
{

bool DragStretches::moveTo (int distanceFromPress, juce::ModifierKeys keys)
{
    if (distanceFromPress == lastDistance)
        return false;

    // Moving to 10 without keys and on to 14 with ctrl books 10 plain pixels and 4 with ctrl.
    pixelsByKeys[keys.getRawFlags()] += distanceFromPress - std::exchange (lastDistance, distanceFromPress);
    return true;
}

double DragStretches::getTravel (const Parameter& parameter) const
{
    auto travel = 0.0;

    for (const auto& [keys, pixels] : pixelsByKeys)
        travel += pixels * parameter.getStepSize (juce::ModifierKeys (keys), false);

    return travel;
}

} // namespace kerv
