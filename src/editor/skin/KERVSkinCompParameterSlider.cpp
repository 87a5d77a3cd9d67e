/*
 * Hides the slider of a display comp outright, and makes the others fully transparent, which still
 * lets them take the mouse.
 */
#include "editor/skin/KERVSkinCompParameterSlider.h"

namespace kerv
{

KERVSkinCompParameterSlider::KERVSkinCompParameterSlider (const SkinComp& comp, Parameter& parameter)
    : ParameterSlider (parameter),
      skin (comp.getSkin())
{
    setVisible (comp.getType() != SkinComp::Type::display);
    setAlpha (0.0f);
}

} // namespace kerv
