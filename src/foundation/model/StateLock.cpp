/*
 * Construction enters one shared mutex and destruction leaves it.
 */
#include "foundation/model/StateLock.h"

#include <juce_core/juce_core.h>

namespace kerv
{
namespace
{

juce::CriticalSection& getMutex()
{
    // Built on first use, whatever the static initialisation order.
    static juce::CriticalSection mutex;
    return mutex;
}

} // namespace

StateLock::StateLock()
{
    getMutex().enter();
}

StateLock::~StateLock()
{
    getMutex().exit();
}

} // namespace kerv
