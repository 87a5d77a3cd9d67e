/*
 * Converts between a stored proportion and a percent text: 0.25 reads "25.00%", and typing "25%"
 * or "25" gives 0.25.
 */
#include "parameters/model/PercentageParameter.h"

namespace kerv
{

PercentageParameter::PercentageParameter (const juce::String& name, double defaultValue, double minimumValue,
                                          double maximumValue)
    : SimpleParameter (name, minimumValue, maximumValue, defaultValue)
{
    drawFromOrigin();
    // Without keys held, a notch of the wheel moves a tenth of the range. Drags are not affected.
    setStepCount ({}, 10.0);
}

juce::String PercentageParameter::valueToText (const Parameter& parameter) const
{
    return juce::String (parameter.getValue() * 100.0, 2) + "%";
}

double PercentageParameter::textToValue (const Parameter&, const juce::String& text) const
{
    return text.removeCharacters ("%").getDoubleValue() / 100.0;
}

} // namespace kerv
