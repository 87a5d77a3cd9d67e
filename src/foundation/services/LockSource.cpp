/*
 * Returns the nearest source parent's lock, or one static fallback that all callers without a
 * source share.
 */
#include "foundation/services/LockSource.h"

#include "foundation/services/ParentLookup.h"

namespace kerv
{

const juce::CriticalSection& LockSource::findLock (const juce::Component* component)
{
    static const juce::CriticalSection defaultLock;

    const auto* source = findInParents<LockSource> (component);
    return source != nullptr ? source->getLock() : defaultLock;
}

} // namespace kerv
