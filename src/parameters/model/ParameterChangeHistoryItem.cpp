/*
 * Builds the undo step of a gesture from two normalised values and replays either one through the
 * parameter's own setter.
 */
#include "parameters/model/ParameterChangeHistoryItem.h"

namespace kerv
{

juce::String describeChange (const juce::String& name)
{
    return "change \"" + name + "\"";
}

ParameterChangeHistoryItem::ParameterChangeHistoryItem (Parameter& changed)
    : ParameterChangeHistoryItem (changed, changed.getGestureStartNormalised(), changed.getNormalisedValue())
{
}

ParameterChangeHistoryItem::ParameterChangeHistoryItem (Parameter& changed, double normalisedStart,
                                                        double normalisedEnd)
    : parameter (&changed),
      start (normalisedStart),
      end (normalisedEnd)
{
}

bool ParameterChangeHistoryItem::apply (double normalisedValue)
{
    // The weak reference turns null when the parameter is destroyed, so a step may outlive it.
    if (parameter == nullptr)
        return false;

    // No history is passed, so replaying a step records no new one.
    parameter->setNormalisedValue (normalisedValue);
    return true;
}

} // namespace kerv
