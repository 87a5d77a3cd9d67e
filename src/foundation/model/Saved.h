#pragma once

#include "foundation/model/StateLock.h"

#include <type_traits>
#include <utility>

namespace kerv
{

/** A field that a host's save may read on a thread of its own: every write takes the StateLock.

    Writes belong to the message thread, which can therefore read without the lock; any other thread reads while it
    holds it. A pointer or a smart pointer reads like the pointer it holds, through get(), -> and *.
*/
template <typename Value>
class Saved
{
    // Before its first use: a requires clause, unlike a function body, sees only what is declared above it.
    static constexpr bool isPointer = std::is_pointer_v<Value> || requires (const Value& pointer) { pointer.get(); };

public:
    Saved() = default;

    /** Nothing can save the owner while it is being built, so this takes no lock. */
    explicit Saved (Value initial) : value (std::move (initial)) {}

    Saved (const Saved&) = delete;
    Saved& operator= (const Saved&) = delete;

    Saved& operator= (Value newValue)
    {
        const StateLock lock;
        value = std::move (newValue);
        return *this;
    }

    [[nodiscard]] decltype (auto) get() const noexcept
    {
        if constexpr (isPointer)
            return getPointer();
        else
            return static_cast<const Value&> (value);
    }

    operator const Value&() const noexcept { return value; }

    [[nodiscard]] auto operator->() const noexcept requires isPointer { return getPointer(); }

    [[nodiscard]] auto& operator*() const noexcept requires isPointer { return *getPointer(); }

    template <typename Other>
    [[nodiscard]] friend bool operator== (const Saved& saved, const Other& other)
    {
        return saved.value == other;
    }

private:
    [[nodiscard]] auto getPointer() const noexcept
    {
        if constexpr (std::is_pointer_v<Value>)
            return value;
        else
            return value.get();
    }

    Value value {};
};

} // namespace kerv
