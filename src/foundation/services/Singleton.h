#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

/** The base of a process-wide service: made on first use, from any thread, and deleted when JUCE shuts down.

    A service with a private constructor befriends this class. After a shutdown the next use makes a new one.
*/
template <typename Service>
class Singleton : private juce::DeletedAtShutdown
{
public:
    /** Null only for a call from inside the service's own constructor. */
    static Service* getInstance()
    {
        if (auto* existing = getInstanceWithoutCreating())
            return existing;

        static const juce::CriticalSection creationLock;
        static bool isBeingCreated = false;
        const juce::ScopedLock lock (creationLock);

        if (instance == nullptr && ! isBeingCreated)
        {
            const juce::ScopedValueSetter guard (isBeingCreated, true);
            instance = new Service(); // DeletedAtShutdown owns it
        }

        return instance;
    }

    [[nodiscard]] static Service* getInstanceWithoutCreating() { return instance; }

protected:
    Singleton() = default;
    ~Singleton() override { instance = nullptr; }

private:
    static inline std::atomic<Service*> instance { nullptr };
};

} // namespace kerv
