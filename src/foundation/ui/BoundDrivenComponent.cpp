#include "foundation/ui/BoundDrivenComponent.h"

namespace kerv
{

BoundDrivenComponent::BoundDrivenComponent (BoundsDriver& driverToFollow) : driver (&driverToFollow)
{
    driverToFollow.addChangeListener (this);
    setBounds (driverToFollow.getRectangle());
}

BoundDrivenComponent::~BoundDrivenComponent()
{
    if (driver != nullptr)
        driver->removeChangeListener (this);
}

void BoundDrivenComponent::followDriver()
{
    if (driver == nullptr)
        return;

    const auto area = (driver->getRectangle() + getOffset()).toDouble();
    const auto scale = getScale();
    const auto roundDown = [scale] (double edge) { return static_cast<int> (std::floor (edge * scale)); };
    const auto roundUp = [scale] (double edge) { return static_cast<int> (std::ceil (edge * scale)); };

    setBounds (juce::Rectangle<int>::leftTopRightBottom (roundDown (area.getX()), roundDown (area.getY()),
                                                         roundUp (area.getRight()), roundUp (area.getBottom())));
}

} // namespace kerv
