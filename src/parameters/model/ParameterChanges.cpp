/*
 * Holds two undo steps that differ in scale: one replays the normalised ends of a gesture, the
 * other plain values. Both reach the parameter through a weak reference and set it without a
 * history, so undo and redo record nothing new.
 */
#include "parameters/model/ParameterChanges.h"

namespace kerv
{

juce::String describeChange (const juce::String& name)
{
    return "change \"" + name + "\"";
}

// Reads both ends here, so it has to be built after the value has moved and before the next
// gesture begins.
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
    if (parameter == nullptr)
        return false;

    parameter->setNormalisedValue (normalisedValue);
    return true;
}

// Reads the old value here, so it has to be built before the new one is set.
UndoableParameterChange::UndoableParameterChange (Parameter& changed, double valueToSet)
    : parameter (&changed),
      oldValue (changed.getValue()),
      newValue (valueToSet)
{
}

bool UndoableParameterChange::apply (double value)
{
    if (parameter == nullptr)
        return false;

    parameter->setValue (value);
    return true;
}

} // namespace kerv
