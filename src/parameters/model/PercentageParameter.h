#pragma once

#include "parameters/model/SimpleParameter.h"

namespace kerv
{

/** A proportion that is shown and typed in percent. */
class PercentageParameter : public SimpleParameter
{
public:
    /** Unlike in the other kinds, the default comes before the range. */
    PercentageParameter (const juce::String& name, double defaultValue, double minimumValue, double maximumValue);

    [[nodiscard]] juce::String valueToText (const Parameter& parameter) const override;
    [[nodiscard]] double textToValue (const Parameter& parameter, const juce::String& text) const override;
};

} // namespace kerv
