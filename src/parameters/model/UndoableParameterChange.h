#pragma once

#include "parameters/model/Parameter.h"

namespace kerv
{

/** An undoable jump from the current to a new plain value.

    Once the parameter is gone it changes nothing and answers false. A bare juce::UndoManager would forget its whole
    history at that answer; KERVHistory, which records every step of the product, takes it as done.
*/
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
