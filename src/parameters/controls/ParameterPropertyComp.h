#pragma once

#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** A settings panel's row for one parameter. */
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

} // namespace kerv
