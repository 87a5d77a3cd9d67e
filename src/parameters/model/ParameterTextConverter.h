#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

class Parameter;

/** Turns a parameter into the texts that its controls show. */
class ParameterTextConverter
{
public:
    virtual ~ParameterTextConverter() = default;

    /** By default the value with two decimals. */
    [[nodiscard]] virtual juce::String valueToText (const Parameter& parameter) const;

    /** By default the display name. */
    [[nodiscard]] virtual juce::String getLabelText (const Parameter& parameter) const;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterTextConverter)
};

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
