#pragma once

#include "foundation/model/Saved.h"
#include "parameters/model/Parameter.h"

namespace kerv
{

/** A parameter with a stored range and default, and the rules for how far a drag or the wheel moves it. */
class SimpleParameter : public Parameter, public ParameterTextReader
{
public:
    SimpleParameter (const juce::String& name, double minimumValue, double maximumValue, double defaultValue);

    [[nodiscard]] double getMinimum() const override { return minimum; }
    [[nodiscard]] double getMaximum() const override { return maximum; }
    [[nodiscard]] double getDefault() const override { return initial; }

    /** These only store: the current value stays as it is. */
    void setMinimum (double newMinimum) { minimum = newMinimum; }
    void setMaximum (double newMaximum) { maximum = newMaximum; }
    void setDefault (double newDefault) { initial = newDefault; }
    void setInteger (bool shouldRound) { roundsToInteger = shouldRound; }

    /** How many notches of the wheel span the range while these keys are held. */
    void setStepCount (juce::ModifierKeys modifiers, double steps);
    [[nodiscard]] double getStepSize (juce::ModifierKeys modifiers, bool isWheel) const override;

    [[nodiscard]] double textToValue (const Parameter& parameter, const juce::String& text) const override;

    void appendXml (juce::XmlElement& parent, XmlMode mode, const juce::String& suffix = {}) const override;
    void loadXml (const juce::XmlElement& where, XmlMode mode, KERVHistory* history,
                  const juce::String& suffix = {}) override;

protected:
    void storeValue (double newValue) override;

private:
    /** Steps over the whole range, by raw modifier flags. */
    using StepTable = std::map<int, double>;

    [[nodiscard]] double getPlainWheelStepCount() const;

    double minimum, maximum, initial;
    bool roundsToInteger = false;
    Saved<StepTable> dragSteps;
    StepTable wheelSteps;
};

} // namespace kerv
