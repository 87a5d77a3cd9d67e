#pragma once

#include "parameters/model/Parameter.h"

namespace kerv
{

/** The name of the transaction for a change of the named setting. */
[[nodiscard]] juce::String describeChange (const juce::String& name);

/** The undo step of a gesture, in normalised values.

    Once the parameter is gone it changes nothing and answers false. A bare juce::UndoManager would forget its whole
    history at that answer; KERVHistory, which records every step of the product, takes it as done.
*/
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

} // namespace kerv
