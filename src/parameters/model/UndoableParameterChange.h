#pragma once

#include "parameters/model/Parameter.h"

namespace kerv
{

/** An undoable jump from the current to a new plain value. It does nothing once the parameter is gone. */
class UndoableParameterChange final : public juce::UndoableAction
{
public:
    UndoableParameterChange (Parameter& changed, double valueToSet);

    bool perform() override { return apply (newValue); }
    bool undo() override { return apply (oldValue); }

private:
    bool apply (double value);

    juce::WeakReference<Parameter> parameter;
    double oldValue, newValue;
};

} // namespace kerv
