/*
 * Converts between decibels, which are stored, and linear gain, which goes into the float value.
 */
#include "parameters/model/DBParameter.h"

namespace kerv
{

DBParameter::DBParameter (const juce::String& name, double minimumValue, double maximumValue, double defaultValue)
    : SimpleParameter (name, minimumValue, maximumValue, defaultValue)
{
    setIconName ("volume");
    drawFromOrigin();
    setModulationModes (false, false);
    // While the base constructors run, a virtual call can't reach the storeValue() of this class,
    // so the gain gets into the float value only here.
    reapplyValue();
}

void DBParameter::setLinear (double gain)
{
    setValue (20.0 * std::log10 (gain));
}

double DBParameter::getLinear() const
{
    return std::pow (10.0, getValue() / 20.0);
}

void DBParameter::storeValue (double newValue)
{
    SimpleParameter::storeValue (newValue);
    setFloatValue (static_cast<float> (getLinear()));
}

juce::String DBParameter::valueToText (const Parameter& parameter) const
{
    return SimpleParameter::valueToText (parameter) + "db";
}

double DBParameter::textToValue (const Parameter&, const juce::String& text) const
{
    // The number is read up to the first character that doesn't fit, so "-6db" gives -6.
    return text.getDoubleValue();
}

} // namespace kerv
