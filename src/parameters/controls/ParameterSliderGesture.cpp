/*
 * Carries one mouse gesture to the parameters that a slider drives. The constructor copies the
 * weak references and looks up the lock and the history while the slider still exists, so the
 * later calls do without it. openStep() has to precede end(), which records the changes in the
 * history.
 */
#include "parameters/controls/ParameterSliderGesture.h"

namespace kerv
{

ParameterSlider::Gesture::Gesture (const ParameterSlider& slider)
    : driven (slider.parameters),
      lock (LockSource::findLock (&slider)),
      history (HistorySource::findHistory (&slider))
{
}

void ParameterSlider::Gesture::openStep (const juce::String& name) const
{
    beginTransaction (history.get(), name);
}

void ParameterSlider::Gesture::begin() const
{
    forEach ([] (Parameter& parameter) { parameter.beginChangeGesture(); });
}

void ParameterSlider::Gesture::end() const
{
    for (const auto& parameter : driven)
        if (parameter != nullptr)
            parameter->endChangeGesture (history);
}

void ParameterSlider::Gesture::tellObservers (void (Parameter::MouseObserver::*callback) (Parameter&,
                                                                                          const juce::MouseEvent&),
                                              const juce::MouseEvent& event) const
{
    forEach (
        [&] (Parameter& parameter)
        {
            // Counting down, an observer that removes itself in its callback causes no other to be
            // skipped.
            for (int i = parameter.getNumMouseObservers(); --i >= 0;)
                if (auto* observer = parameter.getMouseObserver (i))
                    (observer->*callback) (parameter, event);
        });
}

} // namespace kerv
