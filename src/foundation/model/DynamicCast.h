#pragma once

#include <memory>

namespace kerv
{

/** A dynamic cast that carries the ownership along. An object of another type is deleted. */
template <typename Target, typename Source>
[[nodiscard]] std::unique_ptr<Target> dynamicCast (std::unique_ptr<Source> source)
{
    if (dynamic_cast<Target*> (source.get()) == nullptr)
        return nullptr;

    return std::unique_ptr<Target> (dynamic_cast<Target*> (source.release()));
}

} // namespace kerv
