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

} // namespace kerv
