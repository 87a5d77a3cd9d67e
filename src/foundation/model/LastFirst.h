#pragma once

#include <iterator>
#include <vector>

namespace kerv
{

/** A reversed copy of a range, so that a loop over it may add to or remove from the original. */
template <typename Range>
[[nodiscard]] auto lastFirst (const Range& range)
{
    return std::vector (std::make_reverse_iterator (std::end (range)), std::make_reverse_iterator (std::begin (range)));
}

} // namespace kerv
