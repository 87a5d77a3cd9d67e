/*
 * Joins a component to the command targets among its parents. The next target is looked up afresh
 * on each call, so it follows the component when that moves to another parent.
 */
#include "foundation/services/KERVCommandTarget.h"

#include "foundation/services/ParentLookup.h"

namespace kerv
{

KERVCommandTarget::KERVCommandTarget (juce::Component& owner, juce::Array<juce::CommandID> ownCommands)
    : commandOwner (owner),
      commandIds (std::move (ownCommands))
{
}

juce::ApplicationCommandTarget* KERVCommandTarget::getNextCommandTarget()
{
    // The search begins above the owner, so an owner that is itself a target does not become its
    // own next one.
    return findInParents<juce::ApplicationCommandTarget> (&commandOwner);
}

void KERVCommandTarget::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (auto* next = getNextCommandTarget())
        next->getCommandInfo (id, info);
    else
        info.setActive (false);
}

bool KERVCommandTarget::performOnNextTarget (const InvocationInfo& info)
{
    auto* next = getNextCommandTarget();
    return next != nullptr && next->perform (info);
}

} // namespace kerv
