#pragma once

namespace kerv
{

/** Holds, for its lifetime, the process-wide lock that lets a host save the state on a thread of its own.

    Whatever is saved and is not an atomic is written on the message thread only, under this lock: a field through
    Saved, and a change that spans several objects (list membership, a weak reference's end) by holding one of these
    around it. The message thread can therefore read it freely, and any other thread can while it holds the lock.

    The lock is recursive. It comes after a frame's lock and the audio thread never takes it.
*/
class StateLock
{
public:
    StateLock();
    ~StateLock();

    StateLock (const StateLock&) = delete;
    StateLock& operator= (const StateLock&) = delete;
};

} // namespace kerv
