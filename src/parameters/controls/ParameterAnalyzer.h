#pragma once

#include "foundation/ui/IconButton.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** The help view of a parameter: its icon, name and help text, and a slider that spells out its value. Message thread.
 */
class ParameterAnalyzer final : public juce::Component
{
public:
    explicit ParameterAnalyzer (Parameter& parameter);

    void setParameter (Parameter& parameter);
    [[nodiscard]] ParameterSlider& getSlider() { return *slider; }

    void resized() override;

private:
    IconButton icon { "star" };
    juce::Label nameLabel, helpLabel;
    std::unique_ptr<ParameterSlider> slider;
};

} // namespace kerv
