#pragma once

#include "foundation/model/PropertySource.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** A settings panel's row for one parameter. Message thread. */
class ParameterPropertyComp final : public juce::PropertyComponent
{
public:
    explicit ParameterPropertyComp (Parameter& parameter);

    [[nodiscard]] ParameterSlider& getSlider() { return slider; }

    /** The slider follows the parameter by itself. */
    void refresh() override {}

private:
    ParameterSlider slider;
};

[[nodiscard]] PropertySource::Components createPropertyRows (std::initializer_list<Parameter*> parameters);

} // namespace kerv
