#include "foundation/ui/BevelOverlayComp.h"

#include "foundation/ui/LumetLook.h"

namespace kerv
{

BevelOverlayComp::BevelOverlayComp()
{
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

void BevelOverlayComp::paintOverChildren (juce::Graphics& g)
{
    LumetLook::drawBevel (g, getLocalBounds().toFloat(), LumetLook::raised);
}

} // namespace kerv
