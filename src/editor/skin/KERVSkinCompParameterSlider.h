#pragma once

#include "editor/skin/Skin.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** The invisible slider over a bound comp: it takes the mouse and leaves the drawing to the film strip. Message thread.
 */
class KERVSkinCompParameterSlider final : public ParameterSlider
{
public:
    KERVSkinCompParameterSlider (const SkinComp& comp, Parameter& parameter);

    [[nodiscard]] bool showsReadout() const override { return skin != nullptr && skin->getShowReadouts(); }

private:
    juce::WeakReference<Skin> skin;
};

} // namespace kerv
