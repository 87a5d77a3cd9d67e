#pragma once

#include "foundation/model/LastFirst.h"
#include "foundation/services/HistorySource.h"
#include "foundation/services/LockSource.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** All that a write needs, copied out of the slider so that it can be finished even if a listener deletes that.

    Message thread. Each write holds the model lock; the gesture calls, which write nothing, do not take it.
*/
class ParameterSlider::Gesture
{
public:
    explicit Gesture (const ParameterSlider& slider);

    /** Begins the undo step that the gesture's changes are recorded in. */
    void openStep (const juce::String& name) const;

    void begin() const;
    void end() const;

    void writeAll (std::invocable<Parameter&> auto change) const
    {
        forEach ([&] (Parameter& parameter) { write (parameter, change); });
    }

    void write (Parameter& parameter, std::invocable<Parameter&> auto change) const
    {
        const juce::ScopedLock scopedLock (lock);
        change (parameter);
    }

    void tellObservers (void (Parameter::MouseObserver::*callback) (Parameter&, const juce::MouseEvent&),
                        const juce::MouseEvent& event) const;

private:
    /** The main parameter comes last, so that its listeners find the others already changed. */
    void forEach (std::invocable<Parameter&> auto action) const
    {
        for (const auto& parameter : lastFirst (driven))
            if (parameter != nullptr)
                action (*parameter);
    }

    const Parameters driven;
    const juce::CriticalSection& lock;
    const juce::WeakReference<KERVHistory> history;
};

} // namespace kerv
