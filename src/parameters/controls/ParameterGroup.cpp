/*
 * Looks for the nearest group among a component's parents and falls back to one shared default, so
 * callers need no null check.
 */
#include "parameters/controls/ParameterGroup.h"

#include "foundation/services/ParentLookup.h"

namespace kerv
{

const ParameterGroup& ParameterGroup::findParameterGroup (const juce::Component* component)
{
    static const ParameterGroup defaultGroup;

    const auto* group = findInParents<ParameterGroup> (component);
    return group != nullptr ? *group : defaultGroup;
}

} // namespace kerv
