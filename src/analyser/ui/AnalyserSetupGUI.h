#pragma once

#include "analyser/model/AnalyserSettings.h"
#include "parameters/controls/ToolbarSlider.h"

namespace kerv
{

/** The five sliders that shape the curves: side by side when it is wider than high, else one below the other.
    Message thread.
*/
class AnalyserSetupGUI final : public juce::Component
{
public:
    explicit AnalyserSetupGUI (AnalyserSettings& settings);

    void resized() override;

private:
    ToolbarSlider range, center, release, slope, smooth;
};

} // namespace kerv
