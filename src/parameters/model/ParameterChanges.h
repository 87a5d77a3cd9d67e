#pragma once

#include "parameters/model/Parameter.h"

namespace kerv
{

/** The name of the transaction for a change of the named setting. */
[[nodiscard]] juce::String describeChange (const juce::String& name);

/** The undo step of a gesture, in normalised values. It fails once the parameter is gone. */
class ParameterChangeHistoryItem final : public juce::UndoableAction
{
public:
    /** From the start of the parameter's gesture to its current value. */
    explicit ParameterChangeHistoryItem (Parameter& changed);
    ParameterChangeHistoryItem (Parameter& changed, double normalisedStart, double normalisedEnd);

    bool perform() override { return apply (end); }
    bool undo() override { return apply (start); }

private:
    bool apply (double normalisedValue);

    juce::WeakReference<Parameter> parameter;
    double start, end;
};

/** An undoable jump from the current to a new plain value. It fails once the parameter is gone. */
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
