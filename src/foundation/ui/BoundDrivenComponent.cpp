#include "foundation/ui/BoundDrivenComponent.h"

namespace kerv
{

BoundDrivenComponent::BoundDrivenComponent (BoundsDriver& driverToFollow, Placer placerToUse)
    : driver (&driverToFollow),
      placer (std::move (placerToUse))
{
    driverToFollow.addChangeListener (this);
    followDriver();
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

    const auto [offset, scale] = getPlacement();
    const auto area = (driver->getRectangle() + offset).toDouble();
    const auto roundDown = [scale] (double edge) { return static_cast<int> (std::floor (edge * scale)); };
    const auto roundUp = [scale] (double edge) { return static_cast<int> (std::ceil (edge * scale)); };

    setBounds (juce::Rectangle<int>::leftTopRightBottom (roundDown (area.getX()), roundDown (area.getY()),
                                                         roundUp (area.getRight()), roundUp (area.getBottom())));
}

double BoundDrivenComponent::getScale() const
{
    return getPlacement().scale;
}

DrivenPlacement BoundDrivenComponent::getPlacement() const
{
    return placer != nullptr ? placer() : DrivenPlacement {};
}

} // namespace kerv
