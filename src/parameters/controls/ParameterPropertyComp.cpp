#include "parameters/controls/ParameterPropertyComp.h"

#include "foundation/model/PropertySource.h"

namespace kerv
{

ParameterPropertyComp::ParameterPropertyComp (Parameter& parameter)
    : PropertyComponent (parameter.getDisplayName(), PropertySource::propertyHeight),
      slider (parameter, parameter.getDisplayName(), true)
{
    addAndMakeVisible (slider);
}

} // namespace kerv
