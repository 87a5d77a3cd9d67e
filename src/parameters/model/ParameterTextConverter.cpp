/*
 * Supplies the default texts from the parameter that is passed in, so that a value of 0.5 reads
 * "0.50".
 */
#include "parameters/model/ParameterTextConverter.h"

#include "parameters/model/Parameter.h"

namespace kerv
{

juce::String ParameterTextConverter::valueToText (const Parameter& parameter) const
{
    return { parameter.getValue(), 2 };
}

juce::String ParameterTextConverter::getLabelText (const Parameter& parameter) const
{
    return parameter.getDisplayName();
}

} // namespace kerv
