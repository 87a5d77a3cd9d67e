/*
 * Stores a range and a default, rounds on request, and works out how far a pixel or a notch moves
 * the normalised value. A step is one over a count, which comes from a table for the held keys or
 * else from a fallback. The drag table is filled from XML and the wheel table by setStepCount().
 * Typed text is read as a number or, when there are options, as the name of one.
 */
#include "parameters/model/SimpleParameter.h"

#include "foundation/model/Xml.h"

namespace kerv
{
namespace
{

constexpr auto stepTag = "stepsize";
constexpr auto flagsKey = "flags";

constexpr double pixelsPerRange = 500.0;
constexpr double fineFactor = 10.0;

// The wheel moves a wide range in whole units and a narrow one in hundredths.
constexpr double widestNarrowRange = 2.0;
constexpr double notchesPerNarrowUnit = 100.0;

// Zero stands for "no entry", so a stored count of zero falls back to the computed one as well.
double findStepCount (const std::map<int, double>& table, juce::ModifierKeys modifiers)
{
    // The flags have to match exactly: an entry for shift does not apply to shift with ctrl.
    const auto entry = table.find (modifiers.getRawFlags());
    return entry != table.end() ? entry->second : 0.0;
}

} // namespace

SimpleParameter::SimpleParameter (const juce::String& name, double minimumValue, double maximumValue,
                                  double defaultValue)
    : Parameter (name),
      minimum (minimumValue),
      maximum (maximumValue),
      initial (defaultValue)
{
    setTextReader (this);
    // A virtual call would not reach a derived override during construction, so the class is
    // named. roundsToInteger is still false here, so the default is stored unrounded.
    SimpleParameter::storeValue (limit (initial));
}

void SimpleParameter::storeValue (double newValue)
{
    // Adding zero turns a rounded -0 into 0.
    Parameter::storeValue (roundsToInteger ? std::nearbyint (newValue) + 0.0 : newValue);
}

void SimpleParameter::setStepCount (juce::ModifierKeys modifiers, double steps)
{
    wheelSteps[modifiers.getRawFlags()] = steps;
}

// The floor at the end matters for integers: with a range of 0 to 4 and a key held, a wheel count
// of 40 would give 0.025, a tenth of a unit, so the step is raised to 1/4, one whole unit.
double SimpleParameter::getStepSize (juce::ModifierKeys modifiers, bool isWheel) const
{
    auto count = findStepCount (isWheel ? wheelSteps : dragSteps, modifiers);

    if (count == 0.0)
    {
        count = isWheel ? getPlainWheelStepCount() : pixelsPerRange;
        // A held key without an entry of its own makes the move ten times finer: a pixel is 1/500
        // of the range, or 1/5000 with a key.
        count *= modifiers.isAnyModifierKeyDown() ? fineFactor : 1.0;
    }

    // A notch of less than a unit would be rounded away, and the wheel would seem dead.
    return isWheel && roundsToInteger ? std::max (1.0 / count, 1.0 / getRange()) : 1.0 / count;
}

double SimpleParameter::getPlainWheelStepCount() const
{
    // A plain count that was set explicitly also serves as the base for held keys: 10 notches
    // become 100.
    if (const auto count = findStepCount (wheelSteps, {}); count != 0.0)
        return count;

    // A range of 4 takes 4 notches of one unit, while a range of 1 takes 100 notches of 0.01.
    return getRange() > widestNarrowRange ? getRange() : getRange() * notchesPerNarrowUnit;
}

double SimpleParameter::textToValue (const Parameter& parameter, const juce::String& text) const
{
    if (parameter.getNumOptions() == 0)
        return text.getDoubleValue();

    for (const auto* option : lastFirst (parameter.getOptions()))
        if (option->getName().equalsIgnoreCase (text))
            return option->getValue();

    // Text that names no option leaves the value as it is.
    return parameter.getValue();
}

void SimpleParameter::appendXml (juce::XmlElement& parent, XmlMode mode, const juce::String& suffix) const
{
    Parameter::appendXml (parent, mode, suffix);

    for (const auto& [flags, count] : dragSteps.get())
    {
        auto& entry = *parent.createNewChildElement (stepTag);
        entry.setAttribute (flagsKey, flags);
        setDoubleAttribute (entry, xmlKey::value, count);
    }
}

void SimpleParameter::loadXml (const juce::XmlElement& where, XmlMode mode, KERVHistory* history,
                               const juce::String& suffix)
{
    Parameter::loadXml (where, mode, history, suffix);

    // The entries are merged into a copy, so flags that the XML does not mention keep their
    // counts.
    auto steps = dragSteps.get();

    for (const auto* entry : findChildren (where, stepTag))
        steps[entry->getIntAttribute (flagsKey)] = entry->getDoubleAttribute (xmlKey::value);

    dragSteps = std::move (steps);
}

} // namespace kerv
