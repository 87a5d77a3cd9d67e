/*
 * A parameter whose value is in decibels while its float value holds the matching gain, so -20 is
 * stored beside 0.1.
 */
#pragma once

#include "parameters/model/SimpleParameter.h"

namespace kerv
{

/** A level in decibels. Modulation scales its linear gain. */
class DBParameter : public SimpleParameter
{
public:
    DBParameter (const juce::String& name, double minimumValue, double maximumValue, double defaultValue);

    // A gain of 0 becomes minus infinity, which ends at the minimum while the parameter clamps.
    void setLinear (double gain);
    [[nodiscard]] double getLinear() const;

    [[nodiscard]] juce::String valueToText (const Parameter& parameter) const override;
    [[nodiscard]] double textToValue (const Parameter& parameter, const juce::String& text) const override;

protected:
    void storeValue (double newValue) override;
};

} // namespace kerv
