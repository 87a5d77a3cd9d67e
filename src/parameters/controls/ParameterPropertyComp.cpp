/*
 * Wraps a parameter's slider into a property row under its display name, and builds such rows in
 * the order of the given list, whose pointers must not be null.
 */
#include "parameters/controls/ParameterPropertyComp.h"

namespace kerv
{

ParameterPropertyComp::ParameterPropertyComp (Parameter& parameter)
    : PropertyComponent (parameter.getDisplayName(), PropertySource::propertyHeight),
      slider (parameter, parameter.getDisplayName(), true)
{
    addAndMakeVisible (slider);
}

PropertySource::Components createPropertyRows (std::initializer_list<Parameter*> parameters)
{
    PropertySource::Components rows;

    for (auto* parameter : parameters)
        rows.push_back (std::make_unique<ParameterPropertyComp> (*parameter));

    return rows;
}

} // namespace kerv
