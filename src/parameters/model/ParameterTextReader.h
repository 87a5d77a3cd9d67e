#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

class Parameter;

/** Turns what the user typed into a value for a parameter. */
class ParameterTextReader
{
public:
    virtual ~ParameterTextReader() = default;

    [[nodiscard]] virtual double textToValue (const Parameter& parameter, const juce::String& text) const = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterTextReader)
};

} // namespace kerv
