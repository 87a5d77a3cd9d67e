#pragma once

#include <utility>

namespace kerv
{

/** Holds, for its lifetime, the process-wide lock that lets a host save the state on a thread of its own.

    Whatever is saved and is not an atomic is written on the message thread only, under this lock. The message thread
    can therefore read it freely, and any other thread can while it holds the lock. Names, ids and list membership
    already follow the rule.

    The lock is recursive. It comes after a frame's lock and the audio thread never takes it.
*/
class StateLock
{
public:
    StateLock();
    ~StateLock();

    StateLock (const StateLock&) = delete;
    StateLock& operator= (const StateLock&) = delete;

    template <typename Field, typename Value>
    static void assign (Field& field, Value&& value)
    {
        const StateLock lock;
        field = std::forward<Value> (value);
    }
};

} // namespace kerv
