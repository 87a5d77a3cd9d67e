/*
 * Holds a component and listens to it, so that a deletion from elsewhere empties the holder
 * instead of leading to a second delete. Construction, moves and destruction all go through adopt,
 * which first releases what was held.
 */
#include "foundation/ui/OwnedComponent.h"

namespace kerv
{

OwnedComponent::OwnedComponent (std::unique_ptr<juce::Component> component)
{
    adopt (std::move (component));
}

OwnedComponent::OwnedComponent (OwnedComponent&& other) noexcept
{
    adopt (other.release());
}

OwnedComponent& OwnedComponent::operator= (OwnedComponent&& other) noexcept
{
    adopt (other.release());
    return *this;
}

OwnedComponent::~OwnedComponent()
{
    adopt (nullptr);
}

// The previous component is deleted unheard, once the new one is in place.
void OwnedComponent::adopt (std::unique_ptr<juce::Component> component)
{
    const auto previous = release();
    owned = std::move (component);

    if (owned != nullptr)
        owned->addComponentListener (this);
}

std::unique_ptr<juce::Component> OwnedComponent::release()
{
    if (owned != nullptr)
        owned->removeComponentListener (this);

    return std::move (owned);
}

void OwnedComponent::componentBeingDeleted (juce::Component&)
{
    // The component is already in its destructor, so the pointer is let go without deleting it.
    [[maybe_unused]] const auto* gone = owned.release();
}

} // namespace kerv
