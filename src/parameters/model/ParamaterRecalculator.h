#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

class Parameter;

/** Derives whatever depends on a parameter, right after each change and before any listener hears of it. */
class ParamaterRecalculator
{
public:
    virtual ~ParamaterRecalculator() = default;

    virtual void recalculate (Parameter& changed) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ParamaterRecalculator)
};

} // namespace kerv
