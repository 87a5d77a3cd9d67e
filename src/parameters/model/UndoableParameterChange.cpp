/*
 * Swaps a parameter between two plain values, passing no history so that undo and redo record
 * nothing new.
 */
#include "parameters/model/UndoableParameterChange.h"

namespace kerv
{

// Has to be built before the new value is set, as the old one is read here.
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
