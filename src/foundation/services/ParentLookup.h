#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** The nearest of the component's parents that offers the service. A component never finds itself. */
template <typename Service>
[[nodiscard]] Service* findInParents (const juce::Component* component)
{
    return component != nullptr ? component->findParentComponentOfClass<Service>() : nullptr;
}

/** As findInParents(), but starting with the component itself. */
template <typename Service>
[[nodiscard]] Service* findInSelfOrParents (juce::Component* component)
{
    auto* self = dynamic_cast<Service*> (component);
    return self != nullptr ? self : findInParents<Service> (component);
}

} // namespace kerv
