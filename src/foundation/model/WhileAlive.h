#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

/** A callback that passes the object and its own arguments to the function, or does nothing once the object is gone. */
template <typename ObjectType, typename Function>
[[nodiscard]] auto whileAlive (ObjectType& object, Function function)
{
    return [watched = juce::WeakReference<ObjectType> (&object), function] (const auto&... arguments)
    {
        if (watched != nullptr)
            std::invoke (function, *watched, arguments...);
    };
}

} // namespace kerv
