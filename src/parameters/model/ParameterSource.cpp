/*
 * Builds a full list and a lookup by id on top of the two virtual index calls.
 */
#include "parameters/model/ParameterSource.h"

namespace kerv
{

std::vector<Parameter*> ParameterSource::getAllParameters() const
{
    std::vector<Parameter*> parameters;

    for (int i = 0; i < getNumParameters(); ++i)
        parameters.push_back (getParameter (i));

    return parameters;
}

Parameter* ParameterSource::findParameterById (const juce::Uuid& id) const
{
    // Each entry is dereferenced, so getParameter() may not give null for an index below
    // getNumParameters().
    for (auto* parameter : lastFirst (getAllParameters()))
        if (parameter->getId() == id)
            return parameter;

    return nullptr;
}

} // namespace kerv
