#pragma once

#include "parameters/model/Parameter.h"

namespace kerv
{

/** Anything that offers parameters by index. */
class ParameterSource : public virtual juce::ChangeBroadcaster
{
public:
    [[nodiscard]] virtual int getNumParameters() const = 0;

    /** Null outside the range. */
    [[nodiscard]] virtual Parameter* getParameter (int index) const = 0;

    [[nodiscard]] std::vector<Parameter*> getAllParameters() const;
    [[nodiscard]] Parameter* findParameterById (const juce::Uuid& id) const;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterSource)
};

} // namespace kerv
